#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_table.h"

namespace dialtally {

// Whether a program started, or why it did not; a failure's value is its error number, the one
// the user may be shown.
enum class LaunchResult : uint32_t {
    OutOfResources = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    BadFormat = 11,
    Failed = 31,
    Started = 33,
};

// How the started program's window should first appear, where the program can take it.
enum class ShowState { Normal, Minimized, Hidden };

// A start whose process is to be watched: the result, and the process it started (id 0 when
// it started none).
struct LaunchOutcome {
    LaunchResult result = LaunchResult::FileNotFound;
    ProcessIdentity process;
};

// Starts programs from command lines, never through a shell; the started program runs on its
// own and is not waited for.
class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // `commandLine` is split into words by the shell's quoting rules, without any expansion;
    // the first word is the program, a path or a name found on PATH. Each of `arguments`
    // follows as one more word, exactly as it is (blanks, quotes and all).
    virtual LaunchResult Start(std::string_view commandLine,
                               const std::vector<std::string>& arguments, ShowState show) = 0;
};

// Hears that a process we started has ended.
class ProcessEndListener {
  public:
    virtual ~ProcessEndListener() = default;
    // `process` has ended and been reaped: its id may already be another process's.
    virtual void ProcessEnded(const ProcessIdentity& process) = 0;
};

// Starts a setup's launch target: one command line, and the process it became.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // `commandLine` as for ProgramLauncher::Start. The program runs in `workingDir` when it is
    // given (an empty path: the directory this program runs in), otherwise in the directory
    // part of its own path, or in ours for a name found on PATH.
    virtual LaunchOutcome StartProcess(std::string_view commandLine, ShowState show,
                                       const std::optional<std::filesystem::path>& workingDir) = 0;
    // From AddEndListener to RemoveEndListener, `listener` hears of the end of every process
    // started here, on the event loop, never before the start that made it has returned.
    virtual void AddEndListener(ProcessEndListener& listener) = 0;
    virtual void RemoveEndListener(ProcessEndListener& listener) = 0;
};

// `word` written so that the command-line split gives it back as one word, exactly.
inline std::string QuoteCommandWord(std::string_view word) {
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

}  // namespace dialtally
