#pragma once

#include <filesystem>
#include <string_view>
#include <variant>

#include "dialup/launch_watch.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"

namespace dialtally {

// A batch list's own outcomes: it ran, whatever its programs did, or it could not be opened,
// which has been said already.
enum class BatchResult { Ran, NotOpened };

// What a launch target came to: its command line's launch result, or its batch list's outcome.
using TargetResult = std::variant<LaunchResult, BatchResult>;

inline constexpr std::string_view kLaunchErrorCaption = "BATCH FILE ERROR";

// Starting a setup's program or batch list of programs, and telling the watch which process
// to time; while it exists, the watch hears from the starter of the ends of what it started.
class ProgramLaunch {
  public:
    ProgramLaunch(ProcessStarter& starter, MessageBoxes& boxes, LaunchWatch& watch);
    ~ProgramLaunch();
    ProgramLaunch(const ProgramLaunch&) = delete;
    ProgramLaunch& operator=(const ProgramLaunch&) = delete;

    // A launch target: a batch list when IsBatchListName says so, otherwise one command line;
    // a failure is shown.
    TargetResult LaunchTarget(std::string_view target);
    // Starts one launch target or batch piece (see ParseLaunchText) without waiting for it.
    // The launcher's result.
    LaunchResult LaunchCommandLine(std::string_view text);
    // Starts every piece of the batch list `file` in order, none waited for and none reported;
    // NotOpened once the failure to read it has been shown.
    BatchResult RunBatchFile(const std::filesystem::path& file);
    // Tells the user why a program did not start; silent for a start and for a batch list's
    // outcomes.
    void ShowLaunchError(const TargetResult& result);

  private:
    ProcessStarter& starter_;
    MessageBoxes& boxes_;
    LaunchWatch& watch_;
};

}  // namespace dialtally
