#include "viewer/viewer_source.h"

#include "config/configuration.h"
#include "config/profile_file.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "log/log_file_name.h"
#include "platform/desktop_locale.h"

namespace dialtally {

namespace {

constexpr const char* kMeterName = "dialtally";

}  // namespace

ViewerSource ResolveViewerSource(const std::filesystem::path& viewerExecutable,
                                 const std::vector<std::string>& logPathWords,
                                 const EnvironmentLookup& environment, const LocalTime& today) {
    const ProgramPaths paths =
        ResolveProgramPaths(viewerExecutable.parent_path() / kMeterName, environment);
    ViewerSource source;
    source.programDir = paths.programDir;

    GeneralSettings settings;
    SetupTable setups;
    std::error_code error;
    const bool configured = std::filesystem::is_regular_file(paths.configFile, error);
    LoadConfiguration(ReadProfileFile(paths.configFile, kConfigurationFileLimit).document, today,
                      false, settings, setups);
    if (configured) {
        source.currentSetup =
            ViewerSource::Setup{setups.Title(setups.CurrentSetup()), setups.Current()};
    }
    SystemDesktopProfile profile(paths.programDir);
    source.dates = MakeDateStyle(profile.ProfileString("Intl", "sDate"),
                                 profile.ProfileString("Intl", "sShortDate"));
    source.hints = MakeReadHints(settings.LogOpt, source.dates);

    if (logPathWords.empty()) {
        source.files = ExistingLogFiles(paths.programDir);
    } else {
        std::string path;
        for (const std::string& word : logPathWords) {
            path += (path.empty() ? "" : " ") + word;
        }
        source.files.push_back(std::filesystem::absolute(path));
    }
    return source;
}

}  // namespace dialtally
