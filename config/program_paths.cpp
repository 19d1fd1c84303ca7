#include "config/program_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace dialtally {

namespace fs = std::filesystem;

namespace {

constexpr const char* kViewerName = "dialtly";

// The executable's name with everything from its last "." replaced by `extension`.
std::string NameWithExtension(const fs::path& file, const std::string& extension) {
    std::string name = file.filename().string();
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) {
        name.erase(dot);
    }
    return name + extension;
}

fs::path DataHome(const EnvironmentLookup& environment) {
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        return fs::path(*xdg);
    }
    const auto home = environment("HOME");
    return fs::path(home ? *home : std::string(".")) / ".local" / "share";
}

struct WindowsName {
    fs::path name;
    bool onDrive = false;
};

// An older file's name such as D:\GONE\CAP.TXT: a drive letter or a backslash marks one, and
// its backslashes are separators. Other names are taken as they are.
WindowsName FromWindowsName(std::string name) {
    const bool onDrive = name.size() >= 2 && name[1] == ':' &&
                         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (!onDrive && name.find('\\') == std::string::npos) {
        return {fs::path(name), false};
    }
    if (onDrive) {
        name.erase(0, 2);
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    return {fs::path(name), onDrive};
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name)) {
            return std::string(value);
        }
        return std::nullopt;
    };
}

ProgramPaths ResolveProgramPaths(const fs::path& executable, const EnvironmentLookup& environment) {
    const std::string configName = NameWithExtension(executable, ".INI");
    const fs::path executableDir = executable.parent_path();
    ProgramPaths paths;
    std::error_code error;
    if (const auto home = environment("DIALTALLY_HOME"); home && !home->empty()) {
        // Fixed now, so that no later change of the working directory moves the files.
        const fs::path absolute = fs::absolute(fs::path(*home), error);
        paths.programDir = error ? fs::path(*home) : absolute;
    } else if (fs::is_regular_file(executableDir / configName, error)) {
        paths.programDir = executableDir;
    } else {
        paths.programDir = DataHome(environment) / "dialtally";
    }
    paths.configFile = paths.programDir / configName;
    const fs::path viewer = executableDir / kViewerName;
    if (fs::is_regular_file(viewer, error)) {
        paths.viewer = viewer;
    }
    return paths;
}

bool EnsureProgramDirectory(const ProgramPaths& paths) {
    std::error_code error;
    if (fs::is_directory(paths.programDir, error)) {
        return true;
    }
    fs::create_directories(paths.programDir.parent_path(), error);
    return ::mkdir(paths.programDir.c_str(), 0700) == 0 ||
           fs::is_directory(paths.programDir, error);
}

fs::path CaptureFilePath(const std::string& grabName, const ProgramPaths& paths) {
    const std::string configName = paths.configFile.filename().string();
    // Cut at the first "." of the file name, not of the whole path, whose directories may well
    // hold one.
    const fs::path byDefault =
        paths.programDir / (configName.substr(0, configName.find('.')) + ".TXT");
    if (grabName.empty()) {
        return byDefault;
    }
    const WindowsName windows = FromWindowsName(grabName);
    const fs::path fileName = windows.name.filename();
    if (fileName.empty() || fileName == "." || fileName == "..") {
        return byDefault;
    }
    // No drive means anything here, so a name on one has only its file name left.
    if (windows.onDrive) {
        return paths.programDir / fileName;
    }
    // Relative names belong to the program directory, never to wherever the program started.
    const fs::path name = paths.programDir / windows.name;
    std::error_code error;
    if (fs::exists(name, error) || fs::is_directory(name.parent_path(), error)) {
        return name;
    }
    return paths.programDir / fileName;
}

}  // namespace dialtally
