#pragma once

#include <filesystem>
#include <memory>

#include "config/config_store.h"
#include "config/program_paths.h"
#include "config/serial_ports.h"
#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "dialup/carrier_detector.h"
#include "dialup/remote_access.h"
#include "log/clipboard_capturer.h"
#include "log/log_commands.h"
#include "log/session_log_recorder.h"
#include "platform/desktop_locale.h"
#include "platform/device_modem_status.h"
#include "platform/local_wall_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/posix_program_launcher.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_window_timers.h"
#include "platform/serial_table_modem_status.h"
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
    // Edit and View of the session log, for the menus and the Log page.
    LogCommands& Log() { return logCommands_; }

    void LaunchCommand() override;
    void FinishExit() override;

  private:
    void ApplyCommandLine(const CommandLine& commandLine);
    void PlaceWindow();
    void ShowFirstDisplay();
    // The full save of settings and setups, once per run.
    void SaveEverything();
    // A message box after the handler that hit the problem has finished.
    void ReportLater(std::string caption, std::string message);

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
    // The modem's lines and the dial-up service, chosen by the loaded configuration.
    DeviceModemStatus portLines_;
    std::unique_ptr<SerialTableModemStatus> serialTable_;
    std::unique_ptr<RemoteAccess> dialup_;
    CarrierDetector carrier_;
    SystemDesktopProfile desktopProfile_;
    PosixProgramLauncher launcher_;
    QtClipboard clipboard_;
    ClipboardCapturer capture_;
    NoProcesses processes_;
    SessionLogRecorder recorder_;
    LogCommands logCommands_;
    HelpWindow help_;
    TickEngine engine_;
    bool quietExit_ = false;
};

}  // namespace dialtally
