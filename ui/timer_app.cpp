#include "ui/timer_app.h"

#include "config/configuration.h"

namespace dialtally {

CTimerApp::CTimerApp(const ProgramServices& services, const CommandLine& commandLine)
    : graph_(services, commandLine) {
    EnsureProgramDirectory(graph_.services.paths);
    if (const std::string& problem = graph_.store.ReadProblem(); !problem.empty()) {
        // Said now, not first at the end of the session: nothing of this run can be saved.
        graph_.reports.Report("CONFIGURATION NOT READ",
                              problem +
                                  "\n\nThe program runs with default settings and will not save "
                                  "over the file.");
    }
    RecoverInterruptedSession();
    ApplyCommandLine();
}

void CTimerApp::RecoverInterruptedSession() {
    SessionLogRecorder& recorder = graph_.recorder;
    const CheckpointFile& file = recorder.Checkpoint();
    const CheckpointRead read = file.Read();
    if (!read.problem.empty()) {
        RefuseCheckpoint(read.problem);
        return;
    }
    if (!read.checkpoint) {
        return;
    }
    const Recovery recovery = BookInterruptedSession(
        *read.checkpoint,
        {.writtenNs = read.writtenNs, .now = graph_.services.wallClock.LocalNow()}, graph_.setups,
        graph_.store.Document());
    if (recovery.refused) {
        RefuseCheckpoint("The checkpoint " + file.Path().string() +
                         " cannot be trusted: " + *recovery.refused);
        return;
    }
    if (!recovery.booked) {
        // Its setup is gone, or the file's totals already hold the session.
        file.Remove();
        return;
    }
    recorder.RecordRecoveredSession(*recovery.booked);
    graph_.reports.Report("SESSION RECOVERED", recovery.booked->message, BoxIcon::Information);
    graph_.notices.SessionRecovered(recovery.booked->message);
}

void CTimerApp::RefuseCheckpoint(const std::string& why) {
    // Removed, so that it is said once; a directory in its place stays and is said again.
    graph_.recorder.Checkpoint().Remove();
    graph_.reports.Report("SESSION NOT RECOVERED",
                          why +
                              "\n\nNo interrupted session was booked from it; the totals stay "
                              "as the configuration file holds them.");
}

void CTimerApp::ApplyCommandLine() {
    const CommandLine& commandLine = graph_.commandLine;
    if (!commandLine.setupNumber) {
        return;
    }
    graph_.setups.SetCurrentSetup(*commandLine.setupNumber - 1);
    // A setup named in automatic mode is watched for its carrier from the start.
    if (!graph_.settings.IsManual()) {
        graph_.engine.ArmForCommandLineSetup();
    }
}

void CTimerApp::Start() {
    graph_.recorder.RemakeLogPath();
    graph_.opening.Open();
    graph_.reports.ShowHeld();
    if (graph_.engine.StartTimers()) {
        graph_.startup.Schedule();
    }
}

void CTimerApp::CloseRequest() {
    graph_.end.FromOutside();
    graph_.engine.ExitProgram();
}

}  // namespace dialtally
