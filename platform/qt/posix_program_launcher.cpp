/*
 * Turns a command line into a child process whose end is watched. Start and StartProcess split the
 * line into words and hand them to Spawn, which finds the executable, settles the starting
 * directory, adds window-state options and calls posix_spawn. ResolvePath and ResolveOnPath leave
 * a refusal in `failure`, so a program already known to be unusable is never spawned. After a
 * successful spawn the child's identity is read first and then given to `ends_`, the state that
 * lives on between calls.
 */
#include "platform/qt/posix_program_launcher.h"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/command_words.h"
#include "platform/qt/proc_process_table.h"
#include "platform/qt/session_bus.h"
#include "platform/spawn_attributes.h"

namespace dialtally {

namespace fs = std::filesystem;

namespace {

// Where the program is and the directory it starts in (empty: the current one), or why it
// cannot be started.
struct ResolvedProgram {
    std::optional<LaunchResult> failure;  // none when found
    fs::path file;
    fs::path workingDir;
};

// Gives nullopt for a regular file this process may execute, otherwise the reason. A directory is
// AccessDenied, even with its execute bits set.
std::optional<LaunchResult> ExecutableCheck(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return LaunchResult::FileNotFound;
        }
        return errno == ENOTDIR ? LaunchResult::PathNotFound : LaunchResult::AccessDenied;
    }
    if (!S_ISREG(info.st_mode) || ::access(file.c_str(), X_OK) != 0) {
        return LaunchResult::AccessDenied;
    }
    return std::nullopt;
}

// Checks the directory before the file, so that a missing directory is told apart from a missing
// program: stat on the file alone gives ENOENT for both.
ResolvedProgram ResolvePath(const std::string& word) {
    std::error_code error;
    ResolvedProgram found;
    found.file = fs::absolute(fs::path(word), error);
    // A relative path cannot be resolved once the current directory is gone: its directory
    // is what cannot be found.
    if (error) {
        found.failure = LaunchResult::PathNotFound;
        return found;
    }
    // The directory part: everything up to the last "/".
    const std::string text = found.file.string();
    // For "/opt/tool/run" the last slash is at 9, so ten characters remain, "/opt/tool/". Keeping
    // the slash makes "/run" yield "/" and not an empty path.
    found.workingDir = fs::path(text.substr(0, text.rfind('/') + 1));
    struct stat info {};
    if (::stat(found.workingDir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        found.failure = LaunchResult::PathNotFound;
        return found;
    }
    found.failure = ExecutableCheck(found.file);
    return found;
}

// Takes the first entry that holds an executable regular file. A match that may not be executed is
// passed over, and if no later entry helps the answer stays FileNotFound. `workingDir` stays
// empty, which means the current directory.
ResolvedProgram ResolveOnPath(const std::string& word) {
    const char* variable = std::getenv("PATH");
    const std::string path = variable != nullptr ? variable : "/usr/local/bin:/usr/bin:/bin";
    ResolvedProgram found;
    found.failure = LaunchResult::FileNotFound;
    size_t begin = 0;
    // The <= lets a trailing empty entry count: for "/bin:" the second turn has begin and end at 5
    // and looks in ".", then begin becomes 6 and the loop ends.
    while (begin <= path.size()) {
        size_t end = path.find(':', begin);
        if (end == std::string::npos) {
            end = path.size();
        }
        // An empty entry names the current directory, as for the shell.
        const std::string dir = end == begin ? "." : path.substr(begin, end - begin);
        const fs::path candidate = fs::path(dir) / word;
        if (!ExecutableCheck(candidate)) {
            std::error_code error;
            found.file = fs::absolute(candidate, error);
            found.failure = error ? std::optional(LaunchResult::PathNotFound) : std::nullopt;
            return found;
        }
        begin = end + 1;
    }
    return found;
}

LaunchResult SpawnFailure(int error) {
    switch (error) {
        case ENOMEM:
        case EAGAIN:
            return LaunchResult::OutOfResources;
        case ENOENT:
            return LaunchResult::FileNotFound;
        case ENOTDIR:
            return LaunchResult::PathNotFound;
        case EACCES:
        case EPERM:
            return LaunchResult::AccessDenied;
        case ENOEXEC:
            return LaunchResult::BadFormat;
        default:
            return LaunchResult::Failed;
    }
}

}  // namespace

bool LinksXToolkit(const std::filesystem::path& file) {
    // An ELF program names the libraries it needs in its dynamic string table, near its start.
    constexpr size_t kLook = 1 << 20;
    std::ifstream in(file, std::ios::binary);
    std::string head(kLook, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    // The length 12 is explicit because the literal starts with a NUL: without it the view would
    // be empty and find would succeed in every ELF file. The NULs at both ends keep longer library
    // names from matching.
    constexpr std::string_view kLibrary("\0libXt.so.6\0", 12);
    return head.starts_with(
               "\x7f"
               "ELF") &&
           head.find(kLibrary) != std::string::npos;
}

namespace {

std::vector<std::string> ShowStateOptions(const fs::path& program, ShowState show) {
    if (show == ShowState::Normal || !LinksXToolkit(program)) {
        return {};
    }
    if (show == ShowState::Minimized) {
        return {"-iconic"};
    }
    // The top-level window only: its dialogs appear as they would.
    return {"-xrm", "?.mappedWhenManaged: false"};
}

}  // namespace

LaunchOutcome PosixProgramLauncher::Spawn(std::vector<std::string> words, ShowState show,
                                          const std::optional<fs::path>& workingDir) {
    if (words.empty() || words.front().empty()) {
        return {};
    }
    const std::string& program = words.front();
    ResolvedProgram resolved =
        program.find('/') != std::string::npos ? ResolvePath(program) : ResolveOnPath(program);
    if (resolved.failure) {
        return {*resolved.failure, {}};
    }
    if (workingDir) {
        // As a failed change of directory did of old: the program starts where we are.
        std::error_code error;
        const bool usable = workingDir->empty() || fs::is_directory(*workingDir, error);
        resolved.workingDir = usable ? *workingDir : fs::path();
    }
    const std::vector<std::string> options = ShowStateOptions(resolved.file, show);
    words.insert(words.begin() + 1, options.begin(), options.end());
    // These pointers lead into the strings of `words`, so the array is built after the options are
    // inserted, and `words` must stay untouched until the spawn returns.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    SpawnAttributes settings(SpawnAttributes::Detach::Session);
    // The child changes directory before it runs the program. `resolved.file` is absolute, so it
    // names the same file from there.
    if (!resolved.workingDir.empty()) {
        posix_spawn_file_actions_addchdir_np(settings.Actions(), resolved.workingDir.c_str());
    }
    pid_t pid = 0;
    std::vector<char*> environment = EnvironmentForPrograms();
    // The error number is the return value; posix_spawn does not report through errno.
    const int error = ::posix_spawn(&pid, resolved.file.c_str(), settings.Actions(),
                                    settings.Attributes(), argv.data(), environment.data());
    if (error != 0) {
        return {SpawnFailure(error), {}};
    }
    // Taken before the child can be reaped, so that the id is still our child's.
    const std::optional<ProcessIdentity> process = IdentifyChild(pid);
    ends_.Watch(process.value_or(ProcessIdentity{.pid = pid}));
    return {LaunchResult::Started, process.value_or(ProcessIdentity{})};
}

LaunchResult PosixProgramLauncher::Start(std::string_view commandLine,
                                         const std::vector<std::string>& arguments,
                                         ShowState show) {
    auto words = SplitCommandWords(commandLine);
    if (!words) {
        return LaunchResult::FileNotFound;
    }
    // Added after the split, so an argument with blanks or quotes in it stays one word.
    words->insert(words->end(), arguments.begin(), arguments.end());
    return Spawn(std::move(*words), show, std::nullopt).result;
}

void PosixProgramLauncher::AddEndListener(ProcessEndListener& listener) {
    ends_.AddListener(listener);
}

void PosixProgramLauncher::RemoveEndListener(ProcessEndListener& listener) {
    ends_.RemoveListener(listener);
}

LaunchOutcome PosixProgramLauncher::StartProcess(std::string_view commandLine, ShowState show,
                                                 const std::optional<fs::path>& workingDir) {
    auto words = SplitCommandWords(commandLine);
    if (!words) {
        return {};
    }
    return Spawn(std::move(*words), show, workingDir);
}

}  // namespace dialtally
