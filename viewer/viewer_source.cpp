#include "viewer/viewer_source.h"

#include "config/profile_document.h"
#include "config/settings_store.h"
#include "core/general_settings.h"
#include "log/log_date.h"
#include "log/log_file_name.h"
#include "platform/desktop_locale.h"

namespace dialtally {

namespace {

constexpr const char* kMeterName = "dialtally";

}  // namespace

ViewerSource ResolveViewerSource(const std::filesystem::path& viewerExecutable,
                                 const std::vector<std::string>& logPathWords,
                                 const EnvironmentLookup& environment) {
    const ProgramPaths paths =
        ResolveProgramPaths(viewerExecutable.parent_path() / kMeterName, environment);
    ViewerSource source;
    source.programDir = paths.programDir;

    GeneralSettings settings;
    ReadSettingsBeforeSetups(ProfileDocument::Load(paths.configFile), settings);
    SystemDesktopProfile profile(paths.programDir);
    source.hints =
        MakeReadHints(settings.LogOpt, MakeDateStyle(profile.ProfileString("Intl", "sDate"),
                                                     profile.ProfileString("Intl", "sShortDate")));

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
