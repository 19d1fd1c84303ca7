#include "config/program_paths.h"

#include <sys/stat.h>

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
        paths.programDir = fs::path(*home);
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
    if (grabName.empty()) {
        // Cut at the first "." of the file name, not of the whole path, whose directories may
        // well hold one.
        const std::string name = paths.configFile.filename().string();
        return paths.programDir / (name.substr(0, name.find('.')) + ".TXT");
    }
    const fs::path name(grabName);
    std::error_code error;
    if (fs::exists(name, error)) {
        return name;
    }
    const fs::path dir = name.parent_path().empty() ? fs::path(".") : name.parent_path();
    if (fs::is_directory(dir, error)) {
        return name;
    }
    return paths.programDir / name.filename();
}

}  // namespace dialtally
