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
    const std::optional<SessionCheckpoint> checkpoint = recorder.Checkpoint().Read();
    if (!checkpoint) {
        return;
    }
    const std::optional<RecoveredSession> recovered =
        BookInterruptedSession(*checkpoint, graph_.setups, graph_.store.Document());
    if (!recovered) {
        // Its setup is gone, or the file's totals already hold the session.
        recorder.Checkpoint().Remove();
        return;
    }
    recorder.RecordRecoveredSession(*recovered);
    graph_.reports.Report("SESSION RECOVERED", recovered->message, BoxIcon::Information);
    graph_.notices.SessionRecovered(recovered->message);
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
    if (graph_.engine.StartTimers()) {
        graph_.startup.Schedule();
    }
}

void CTimerApp::CloseRequest() {
    graph_.end.FromOutside();
    graph_.engine.ExitProgram();
}

}  // namespace dialtally
