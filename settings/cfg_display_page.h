#pragma once

#include "core/general_settings.h"
#include "dialogkit/property_page.h"
#include "settings/configure_services.h"

namespace dialtally {

// Display: the minimized display and the main window's behaviour. A font chosen here is the
// floating display's at once, whatever the sheet ends with.
class CCfgPg3 final : public BoundPage<GeneralSettings> {
    Q_OBJECT
  public:
    CCfgPg3(GeneralSettings& owner, const ConfigureServices& services);
    void OnInitDialog() override;

  private:
    void EnableFloatingChoices(bool enabled);
    void SelectFont();

    FontChooser& fonts_;
    SettingsModel& settings_;
};

}  // namespace dialtally
