#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "config/config_store.h"
#include "config/serial_ports.h"
#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "dialup/carrier_detector.h"
#include "dialup/connect_dialog_host.h"
#include "dialup/launch_command.h"
#include "dialup/launch_watch.h"
#include "dialup/program_launch.h"
#include "dialup/remote_access.h"
#include "log/clipboard_capturer.h"
#include "log/log_commands.h"
#include "log/session_log_recorder.h"
#include "platform/qt/keychain_secret_store.h"
#include "platform/qt/serial_table_modem_status.h"
#include "presenter/display_presenter.h"
#include "presenter/main_controller.h"
#include "presenter/menu_commands.h"
#include "presenter/menu_host.h"
#include "ui/command_line.h"
#include "ui/float_display.h"
#include "ui/main_dialog.h"
#include "ui/program_configure.h"
#include "ui/program_edit.h"
#include "ui/program_services.h"
#include "ui/qt_modal_dialogs.h"
#include "ui/tray_icon.h"

namespace dialtally {

// The settings and setups as the configuration file gave them at start-up.
struct LoadedConfiguration {
    GeneralSettings settings;
    SetupTable setups;
};

// The application: reads the configuration, owns the settings, the setups, the engine and the
// main window with its presenter and controller, and wires them together.
class CTimerApp final : public EngineHost, private MenuHost {
  public:
    CTimerApp(const ProgramServices& services, const CommandLine& commandLine);
    // Opens the window and starts the tick, in the start-up order.
    void Start();

    // A close from outside (a second start with -X, a signal, the desktop ending the session):
    // the running session is ended and saved like at Exit, without the summary.
    void CloseRequest();
    void RestoreRequest() { controller_.RestoreRequest(RestoreFrom::MinimizedDisplay); }

    CMainDlg& MainDialog() { return dialog_; }
    MainController& Commands() { return controller_; }
    // The two stand-ins for the hidden window; each asks for menu 4001 by MenuRequested.
    QtFloatDisplay& FloatingDisplay() { return floating_; }
    QtTrayIcon& TrayIcon() { return tray_; }
    const SessionAccount& Account() const { return account_; }
    SetupTable& Setups() { return setups_; }
    GeneralSettings& Settings() { return settings_; }
    // Edit and View of the session log, for the menus and the Log page.
    LogCommands& Log() { return logCommands_; }
    // The Configure button and the menu's page commands.
    dialtally::ConfigureCommand& Configure() { return configure_.Command(); }
    // The Edit button and the menu's page commands.
    dialtally::EditCommand& Edit() { return edit_.Command(); }
    // The full save has run; the program is ending.
    bool Saved() const { return saved_; }
    // What the program ends with: 1 when the full save failed.
    int ExitCode() const { return exitCode_; }
    // How long messages of an end asked for from outside wait for someone to read them.
    static constexpr int kUnattendedReportMs = 15000;

    // EngineHost
    void LaunchCommand() override;
    void FinishExit() override;
    bool CommandLineNamedSetup() const override { return commandLine_.setupNumber.has_value(); }
    bool LaunchRequestedAtStart() const override { return commandLine_.launch; }

  private:
    // MenuHost
    void ConfigureCommand(int startPage) override { configure_.Command().RunAtPage(startPage); }
    void EditCommand(int startPage) override { edit_.Command().RunAtPage(startPage); }
    void ResetTimersCommand() override;
    void SessionSummaryCommand() override { ShowSummary(); }
    void ToggleFloatingTitleBar() override { floating_.ToggleTitleBar(); }
    void ToggleFloatingOnTop() override { floating_.ToggleAlwaysOnTop(); }
    // A session that a crash interrupted in an earlier run is booked before anything else.
    void RecoverInterruptedSession();
    void ApplyCommandLine();
    void InitialiseWindow();
    void PlaceWindow();
    // IconPos, written to the file at once as the floating window closes.
    void KeepIconPos(const std::string& iconPos);
    void ShowFirstDisplay();
    void ShowSummary();
    // The full save of settings and setups, once per run; false when it failed.
    bool SaveEverything();
    // Ends the event loop once every message queued before has been answered.
    void ExitOnceReported();
    // A message box after the handler that hit the problem has finished.
    void ReportLater(std::string caption, std::string message, BoxIcon icon = BoxIcon::Exclamation);

    ProgramServices services_;
    const CommandLine commandLine_;
    ConfigStore store_;
    LoadedConfiguration config_;
    GeneralSettings& settings_;
    SetupTable& setups_;
    std::array<SerialPort, kSerialPortCount> serialPorts_;
    std::filesystem::path captureFile_;
    SerialTableModemStatus serialTable_;
    std::unique_ptr<RemoteAccess> dialup_;
    KeychainSecretStore keyring_;
    // Made before the carrier detector, which asks it whether the dialog is open.
    ConnectDialogHost connectDialog_;
    CarrierDetector carrier_;
    SessionAccount account_;
    CMainDlg dialog_;
    QtFloatDisplay floating_;
    QtTrayIcon tray_;
    DisplayPresenter presenter_;
    ClipboardCapturer capture_;
    LaunchWatch launchWatch_;
    ProgramLaunch programLaunch_;
    SessionLogRecorder recorder_;
    LogCommands logCommands_;
    QtModalDialogs dialogs_;
    TickEngine engine_;
    MainController controller_;
    dialtally::LaunchCommand launchCommand_;
    PageSoundGate pageSound_;
    ProgramConfigure configure_;
    ProgramEdit edit_;
    MenuCommands menus_;
    bool saved_ = false;
    bool saveReported_ = false;
    int pendingReports_ = 0;
    bool exitPending_ = false;
    int exitCode_ = 0;
    bool quietExit_ = false;
    bool exiting_ = false;
};

}  // namespace dialtally
