#pragma once

#include <filesystem>
#include <string_view>

#include "dialup/launch_watch.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"

namespace dialtally {

// The results of a batch list of its own: it ran, or it could not be opened (already said).
inline constexpr int kBatchRan = 33;
inline constexpr int kBatchNotOpened = -1;

inline constexpr std::string_view kLaunchErrorCaption = "BATCH FILE ERROR";

// Starting a setup's program or batch list of programs, and telling the watch which process
// to time.
class ProgramLaunch {
  public:
    ProgramLaunch(ProcessStarter& starter, MessageBoxes& boxes, LaunchWatch& watch);

    // A launch target: a batch list when IsBatchListName says so, otherwise one command line;
    // a failure is shown. The launch result.
    int LaunchTarget(std::string_view target);
    // Starts one launch target or batch piece (see ParseLaunchText) without waiting for it.
    // The launcher's result: above 32 when the program started.
    int LaunchCommandLine(std::string_view text);
    // Starts every piece of the batch list `file` in order, none waited for and none reported;
    // kBatchRan, or kBatchNotOpened once the failure to read it has been shown.
    int RunBatchFile(const std::filesystem::path& file);
    // Tells the user why a launch failed; silent for 1, kBatchNotOpened and every success.
    void ShowLaunchError(int result);

  private:
    ProcessStarter& starter_;
    MessageBoxes& boxes_;
    LaunchWatch& watch_;
};

}  // namespace dialtally
