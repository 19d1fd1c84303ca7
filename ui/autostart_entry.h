#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/settings_model.h"

namespace dialtally {

// The desktop's autostart entry for the meter, which follows the Autostart setting as it
// changes: on, the entry starts this program with the desktop session; off, it is gone. An
// entry the user made or removed by other means is left alone until the setting changes.
class AutostartEntry final : public SettingsObserver {
  public:
    using Reporter = std::function<void(const std::string& message)>;

    AutostartEntry(const SettingsModel& settings, std::filesystem::path entry,
                   std::filesystem::path program, Reporter report);
    void SettingsChanged(const SettingsChange& change) override;

    // Where the desktop looks for it: autostart/ in $XDG_CONFIG_HOME, ~/.config by default.
    static std::filesystem::path DesktopLocation();
    // The entry that starts `program`.
    static std::string EntryText(const std::filesystem::path& program);

  private:
    const SettingsModel& settings_;
    std::filesystem::path entry_;
    std::filesystem::path program_;
    Reporter report_;
};

}  // namespace dialtally
