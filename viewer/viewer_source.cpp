#include "viewer/viewer_source.h"

#include "config/configuration.h"
#include "config/profile_file.h"
#include "config/settings_store.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "log/log_file_name.h"
#include "platform/qt/desktop_locale.h"

namespace dialtally {

namespace {

constexpr const char* kMeterName = "dialtally";

}  // namespace

std::optional<ViewerSource::Setup> ReadCurrentSetup(const std::filesystem::path& configFile,
                                                    const LocalTime& today) {
    const ProfileFile file = ReadProfileFile(configFile, kConfigurationFileLimit);
    if (file.status != GuardedRead::Status::Read) {
        return std::nullopt;
    }
    GeneralSettings settings;
    SetupTable setups;
    LoadConfiguration(file.document, today, false, settings, setups);
    return ViewerSource::Setup{setups.Title(setups.CurrentSetup()), setups.Current()};
}

ViewerSource ResolveViewerSource(const std::filesystem::path& viewerExecutable,
                                 const std::vector<std::string>& logPathWords,
                                 const EnvironmentLookup& environment) {
    const ProgramPaths paths =
        ResolveProgramPaths(viewerExecutable.parent_path() / kMeterName, environment);
    ViewerSource source;
    source.programDir = paths.programDir;

    source.configFile = paths.configFile;
    GeneralSettings settings;
    ReadSettingsBeforeSetups(ReadProfileFile(paths.configFile, kConfigurationFileLimit).document,
                             settings);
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
