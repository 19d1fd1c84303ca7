#pragma once

#include "core/general_settings.h"
#include "dialogkit/property_page.h"
#include "settings/configure_services.h"

namespace dialtally {

// Log: whether sessions are logged, the record style, the files and the items of a record.
// Edit Log and View Log open the file of the log mode the page shows, not the stored one.
class CCfgPg4 final : public BoundPage<GeneralSettings> {
    Q_OBJECT
  public:
    CCfgPg4(GeneralSettings& owner, const ConfigureServices& services);
    void OnInitDialog() override;

  private:
    void EnableLogControls(bool logging);

    std::function<void(int32_t)> editLog_;
    std::function<void(int32_t)> viewLog_;
};

}  // namespace dialtally
