#include "dialup/program_launch.h"

#include <string>

#include "config/guarded_read.h"
#include "dialup/batch_list.h"
#include "dialup/launch_text.h"
#include "platform/command_words.h"

namespace dialtally {

ProgramLaunch::ProgramLaunch(ProcessStarter& starter, MessageBoxes& boxes, LaunchWatch& watch)
    : starter_(starter), boxes_(boxes), watch_(watch) {}

int ProgramLaunch::LaunchTarget(std::string_view target) {
    const int result = IsBatchListName(target)
                           ? RunBatchFile(std::filesystem::path(std::string(target)))
                           : LaunchCommandLine(target);
    ShowLaunchError(result);
    return result;
}

int ProgramLaunch::LaunchCommandLine(std::string_view text) {
    const LaunchText parsed = ParseLaunchText(text);
    const auto words = SplitCommandWords(parsed.command);
    const std::optional<std::filesystem::path> workingDir =
        words && !words->empty() ? LaunchWorkingDirectory(words->front()) : std::nullopt;
    const LaunchOutcome outcome = starter_.StartProcess(parsed.command, parsed.show, workingDir);
    if (LaunchSucceeded(outcome.result) && watch_.Armed()) {
        // The launcher knows the process it started, so no other program that starts at the
        // same moment can be taken for it; one it could not tell leaves the watch on the
        // process it had.
        watch_.Launched(outcome.process.pid > 0 ? std::optional(outcome.process) : std::nullopt);
    }
    return static_cast<int>(outcome.result);
}

int ProgramLaunch::RunBatchFile(const std::filesystem::path& file) {
    const GuardedRead list = ReadRegularFile(file, kBatchListLimit);
    if (!list.ok()) {
        boxes_.Show(kLaunchErrorCaption, "Could Not Open Specified BATCH File",
                    BoxIcon::Exclamation);
        return kBatchNotOpened;
    }
    for (const std::string& piece : BatchPieces(list.bytes)) {
        LaunchCommandLine(piece);
    }
    return kBatchRan;
}

void ProgramLaunch::ShowLaunchError(int result) {
    if (result == 1 || result == kBatchNotOpened || result > 32) {
        return;
    }
    std::string text;
    switch (result) {
        case static_cast<int>(kLaunchOutOfResources):
            text = "Insufficient Memory To Execute Application";
            break;
        case static_cast<int>(kLaunchFileNotFound):
            text = "File Not Found";
            break;
        case static_cast<int>(kLaunchPathNotFound):
            text = "Path Not Found";
            break;
        default:
            text = "Could Not Start Application\nError Number " + std::to_string(result);
            break;
    }
    boxes_.Show(kLaunchErrorCaption, text, BoxIcon::Exclamation);
}

}  // namespace dialtally
