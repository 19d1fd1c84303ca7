#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dialtally {

// Looks up an environment variable; tests hand in their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// Where the program keeps its files, fixed once at start-up.
struct ProgramPaths {
    std::filesystem::path programDir;
    std::filesystem::path configFile;
    std::filesystem::path viewer;  // empty when the companion viewer is not installed
};

// The program directory (always absolute) is $DIALTALLY_HOME when set; else the executable's own
// directory when the configuration file is already there (a portable install); else
// $XDG_DATA_HOME/dialtally
// (~/.local/share/dialtally). The configuration file is named after the executable, ".INI".
ProgramPaths ResolveProgramPaths(const std::filesystem::path& executable,
                                 const EnvironmentLookup& environment);

// Makes the program directory (mode 0700) when it is missing; false when it cannot be made.
bool EnsureProgramDirectory(const ProgramPaths& paths);

// The capture file for a stored GrabName: empty gives the configuration file's name with
// ".TXT"; a name whose file or directory exists is used as it is; any other keeps its file name
// but moves to the program directory. A relative name is taken in the program directory. A name
// from Windows (a drive letter, or backslashes) has backslashes for separators, and one on a
// drive keeps only its file name, in the program directory: D:\GONE\CAP.TXT is CAP.TXT there.
std::filesystem::path CaptureFilePath(const std::string& grabName, const ProgramPaths& paths);

}  // namespace dialtally
