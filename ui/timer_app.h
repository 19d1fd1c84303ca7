#pragma once

#include <string>

#include "ui/command_line.h"
#include "ui/program_graph.h"
#include "ui/program_services.h"

namespace dialtally {

// The running program: its parts, what it does at start-up, and the requests that come from
// outside the window.
class CTimerApp final {
  public:
    // Reads the configuration, books a session that a crash interrupted in an earlier run, and
    // takes in the command line's setup. What could not be read is said once the window is
    // open.
    CTimerApp(const ProgramServices& services, const CommandLine& commandLine);
    // Opens the window, shows what start-up found, and starts the tick, in the start-up order.
    void Start();

    // A close from outside (a second start with -X, a signal, the desktop ending the session):
    // the running session is ended and saved like at Exit, without the summary.
    void CloseRequest();
    void RestoreRequest() { graph_.controller.RestoreRequest(RestoreFrom::MinimizedDisplay); }

    CMainDlg& MainDialog() { return graph_.window; }
    MainController& Commands() { return graph_.controller; }
    // The two stand-ins for the hidden window; each has menu 4001.
    QtFloatDisplay& FloatingDisplay() { return graph_.floating; }
    QtTrayIcon& TrayIcon() { return graph_.tray; }
    const SessionAccount& Account() const { return graph_.account; }
    SetupTable& Setups() { return graph_.setups; }
    const GeneralSettings& Settings() const { return graph_.settings; }
    SettingsModel& Model() { return graph_.model; }
    bool CommandLineNamedSetup() const { return graph_.start.namedSetup; }
    // The full save has run; the program is ending.
    bool Saved() const { return graph_.save.Done(); }
    // What the program ends with: 1 when the full save failed.
    int ExitCode() const { return graph_.end.ExitCode(); }

  private:
    void RecoverInterruptedSession();
    // Says why the checkpoint found is not booked, and drops it.
    void RefuseCheckpoint(const std::string& why);
    void ApplyCommandLine();

    ProgramGraph graph_;
};

}  // namespace dialtally
