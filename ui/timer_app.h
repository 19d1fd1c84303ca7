#pragma once

#include <filesystem>

#include "config/config_store.h"
#include "config/general_settings.h"
#include "config/program_paths.h"
#include "config/running_totals.h"
#include "config/serial_ports.h"
#include "core/engine_hooks.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "platform/local_wall_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_window_timers.h"
#include "ui/command_line.h"
#include "ui/help_window.h"
#include "ui/main_dialog.h"

namespace dialtally {

// The application: owns the settings, the setups, the configuration file, the platform
// services, the engine and the main window, and wires them together.
class CTimerApp final : public EngineHost {
  public:
    explicit CTimerApp(const std::filesystem::path& executable);
    // Loads everything and opens the window, in the start-up order.
    void Start(const CommandLine& commandLine);

    // A close from outside (a second start with -X, a signal, the desktop ending the session):
    // the running session is ended and saved like at Exit, without the summary.
    void CloseRequest();
    void RestoreRequest() { dialog_.RestoreRequest(); }

    CMainDlg& MainDialog() { return dialog_; }
    TickEngine& Engine() { return engine_; }
    SetupTable& Setups() { return setups_; }
    GeneralSettings& Settings() { return settings_; }
    // The message boxes the program shows; tests answer them.
    void UseMessageBoxes(MessageBoxes& boxes);

    void LaunchCommand() override;
    void FinishExit() override;

  private:
    void ApplyCommandLine(const CommandLine& commandLine);
    void PlaceWindow();
    void ShowFirstDisplay();
    // The full save of settings and setups, once per run.
    void SaveEverything();
    void ReportSaveFailure(const std::string& message);

    GeneralSettings settings_;
    SetupTable setups_;
    ProgramPaths paths_;
    ConfigStore store_;
    std::array<SerialPort, kSerialPortCount> serialPorts_;
    std::filesystem::path captureFile_;
    MonotonicClock clock_;
    LocalWallClock wallClock_;
    QtSoundPlayer sounds_;
    CMainDlg dialog_;
    QtMessageBoxes qtBoxes_;
    MessageBoxes* boxes_;
    QtWindowTimers timers_;
    NoCarrier carrier_;
    NoCapture capture_;
    NoProcesses processes_;
    RunningTotalsRecorder recorder_;
    HelpWindow help_;
    TickEngine engine_;
    bool quietExit_ = false;
};

}  // namespace dialtally
