#include "dialup/program_launch.h"

#include <string>

#include "config/guarded_read.h"
#include "dialup/batch_list.h"
#include "dialup/launch_text.h"
#include "platform/command_words.h"

namespace dialtally {

ProgramLaunch::ProgramLaunch(ProcessStarter& starter, MessageBoxes& boxes, LaunchWatch& watch)
    : starter_(starter), boxes_(boxes), watch_(watch) {
    starter_.AddEndListener(watch_);
}

ProgramLaunch::~ProgramLaunch() {
    starter_.RemoveEndListener(watch_);
}

TargetResult ProgramLaunch::LaunchTarget(std::string_view target) {
    const TargetResult result = IsBatchListName(target)
                                    ? TargetResult(RunBatchFile(std::filesystem::path(target)))
                                    : TargetResult(LaunchCommandLine(target));
    ShowLaunchError(result);
    return result;
}

LaunchResult ProgramLaunch::LaunchCommandLine(std::string_view text) {
    const LaunchText parsed = ParseLaunchText(text);
    const auto words = SplitCommandWords(parsed.command);
    const std::optional<std::filesystem::path> workingDir =
        words && !words->empty() ? LaunchWorkingDirectory(words->front()) : std::nullopt;
    const LaunchOutcome outcome = starter_.StartProcess(parsed.command, parsed.show, workingDir);
    if (outcome.result == LaunchResult::Started && watch_.Armed()) {
        // The launcher knows the process it started, so no other program that starts at the
        // same moment can be taken for it; one it could not tell leaves the watch on the
        // process it had.
        watch_.Launched(outcome.process.pid > 0 ? std::optional(outcome.process) : std::nullopt);
    }
    return outcome.result;
}

BatchResult ProgramLaunch::RunBatchFile(const std::filesystem::path& file) {
    const GuardedRead list = ReadRegularFile(file, kBatchListLimit);
    if (!list.ok()) {
        boxes_.Show(kLaunchErrorCaption, "Could Not Open Specified BATCH File",
                    BoxIcon::Exclamation);
        return BatchResult::NotOpened;
    }
    for (const std::string& piece : BatchPieces(list.bytes)) {
        LaunchCommandLine(piece);
    }
    return BatchResult::Ran;
}

void ProgramLaunch::ShowLaunchError(const TargetResult& result) {
    const auto* launched = std::get_if<LaunchResult>(&result);
    if (launched == nullptr) {
        return;
    }
    std::string text;
    switch (*launched) {
        case LaunchResult::Started:
            return;
        case LaunchResult::OutOfResources:
            text = "Insufficient Memory To Execute Application";
            break;
        case LaunchResult::FileNotFound:
            text = "File Not Found";
            break;
        case LaunchResult::PathNotFound:
            text = "Path Not Found";
            break;
        case LaunchResult::AccessDenied:
        case LaunchResult::BadFormat:
        case LaunchResult::Failed:
            text = "Could Not Start Application\nError Number " +
                   std::to_string(static_cast<uint32_t>(*launched));
            break;
    }
    boxes_.Show(kLaunchErrorCaption, text, BoxIcon::Exclamation);
}

}  // namespace dialtally
