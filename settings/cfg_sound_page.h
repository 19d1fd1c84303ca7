#pragma once

#include "core/general_settings.h"
#include "dialogkit/property_page.h"
#include "settings/configure_services.h"

namespace dialtally {

// Sound: the warning, start and stop sounds, each with its file, Browse and Test; the warning
// also repeats after a number of minutes.
class CCfgPg5 final : public BoundPage<GeneralSettings> {
    Q_OBJECT
  public:
    CCfgPg5(GeneralSettings& owner, const ConfigureServices& services);
    void OnInitDialog() override;

  private:
    // The rows in their order: warning, start, stop.
    void Browse(size_t row);
    void Test(size_t row);

    FileChooser& files_;
    SoundPlayer& sounds_;
};

}  // namespace dialtally
