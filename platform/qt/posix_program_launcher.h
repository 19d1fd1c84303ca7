#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_words.h"
#include "platform/program_launcher.h"
#include "platform/qt/child_ends.h"

namespace dialtally {

// Whether `file` is a program of the X Toolkit (xterm, xmessage, xclock and the like), the
// one kind of Linux program that takes a window state on its command line.
bool LinksXToolkit(const std::filesystem::path& file);

// Starts programs with posix_spawn. A first word that holds a "/" is a path, taken from the
// current directory when relative, and the program starts in the directory part of it; any
// other first word is looked up on PATH and the program starts in the current directory. The
// program gets the signal dispositions and mask of a fresh process and a session of its own,
// so that it outlives the program that started it. Its end is watched (ChildEnds): it is
// reaped as it ends, leaving no zombie, and the end listeners hear of it.
//
// A window state other than normal reaches X Toolkit programs as their own options, right
// after the program's name: "-iconic" for minimized, "-xrm '?.mappedWhenManaged: false'"
// (the top-level window is never shown, unless the program maps it itself, as xmessage does)
// for hidden. Other programs (GTK, Qt, terminals' children) have no such option, and nothing
// portable stands in for one, so they open as they open; their command lines are left exactly
// as given.
//
// Results: FileNotFound for a blank command, a malformed one or a program that is not there;
// PathNotFound for a directory that is not there; AccessDenied for a file that cannot be
// executed; BadFormat for one the kernel cannot run; OutOfResources when the system is out of
// memory or processes; Started once started.
class PosixProgramLauncher final : public ProgramLauncher, public ProcessStarter {
  public:
    LaunchResult Start(std::string_view commandLine, const std::vector<std::string>& arguments,
                       ShowState show) override;
    LaunchOutcome StartProcess(std::string_view commandLine, ShowState show,
                               const std::optional<std::filesystem::path>& workingDir) override;
    void AddEndListener(ProcessEndListener& listener) override;
    void RemoveEndListener(ProcessEndListener& listener) override;

  private:
    LaunchOutcome Spawn(std::vector<std::string> words, ShowState show,
                        const std::optional<std::filesystem::path>& workingDir);

    ChildEnds ends_;
};

}  // namespace dialtally
