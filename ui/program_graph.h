#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "config/config_store.h"
#include "config/saved_on_change.h"
#include "config/serial_ports.h"
#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "core/page_sound.h"
#include "core/session_account.h"
#include "core/settings_model.h"
#include "core/setup_table.h"
#include "core/startup_action.h"
#include "core/tick_engine.h"
#include "dialup/carrier_detector.h"
#include "dialup/connect_dialog_activity.h"
#include "dialup/connect_dialog_host.h"
#include "dialup/launch_command.h"
#include "dialup/launch_watch.h"
#include "dialup/program_launch.h"
#include "dialup/remote_access.h"
#include "log/clipboard_capturer.h"
#include "log/log_commands.h"
#include "log/session_log_recorder.h"
#include "log/session_traffic.h"
#include "platform/qt/keychain_secret_store.h"
#include "platform/qt/serial_table_modem_status.h"
#include "presenter/desktop_notices.h"
#include "presenter/display_presenter.h"
#include "presenter/main_controller.h"
#include "presenter/menu_commands.h"
#include "ui/autostart_entry.h"
#include "ui/command_line.h"
#include "ui/float_display.h"
#include "ui/full_save.h"
#include "ui/later_reports.h"
#include "ui/main_dialog.h"
#include "ui/program_configure.h"
#include "ui/program_edit.h"
#include "ui/program_end.h"
#include "ui/program_menu_host.h"
#include "ui/program_services.h"
#include "ui/qt_modal_dialogs.h"
#include "ui/summary_command.h"
#include "ui/tray_icon.h"
#include "ui/window_opening.h"

namespace dialtally {

// The settings and setups as the configuration file gave them at start-up.
struct LoadedConfiguration {
    GeneralSettings settings;
    SetupTable setups;
};

// The parts of the running program, built and wired together and nothing else: each part is
// made from the parts declared before it, so the order below is the order of construction and
// no part is handed one that does not exist yet. What runs at start-up and at the end are
// parts of their own (`opening`, `startup`, `end`).
struct ProgramGraph {
    ProgramGraph(const ProgramServices& system, const CommandLine& request);
    ProgramGraph(const ProgramGraph&) = delete;
    ProgramGraph& operator=(const ProgramGraph&) = delete;

    const ProgramServices services;
    const CommandLine commandLine;
    const StartRequest start;
    // First: the parent of every dialog, and what the save measures.
    CMainDlg window;
    LaterReports reports;
    // Reads the model as each notice goes; the model is made below.
    DesktopNotices notices;
    SaveFailureReport saveFailure;
    ConfigStore store;
    LoadedConfiguration config;
    SettingsModel model;
    const GeneralSettings& settings;
    // They follow the model's changes (see WireParts).
    SavedOnChange savedOnChange;
    AutostartEntry autostart;
    SetupTable& setups;
    const std::array<SerialPort, kSerialPortCount> serialPorts;
    std::filesystem::path captureFile;
    SerialTableModemStatus serialTable;
    const std::unique_ptr<RemoteAccess> remoteAccess;
    KeychainSecretStore keyring;
    // Asked by the carrier detector, kept up to date by the connect dialog's opener.
    ConnectDialogActivity connectDialogActivity;
    CarrierDetector carrier;
    // Reads the interface of the link that is the carrier now.
    SessionTraffic traffic;
    ConnectDialogHost connectDialog;
    SessionAccount account;
    QtFloatDisplay floating;
    QtTrayIcon tray;
    DisplayPresenter presenter;
    ClipboardCapturer capture;
    SessionLogRecorder recorder;
    LogCommands log;
    QtModalDialogs dialogs;
    SummaryCommand summary;
    FullSave save;
    ProgramEnd end;
    // The engine asks it whether the launched program still runs; the launch watch, made
    // after the engine, tells the engine which process that is and when it has ended.
    WatchedProcess watchedProcess;
    TickEngine engine;
    LaunchWatch launchWatch;
    ProgramLaunch programLaunch;
    MainController controller;
    LaunchCommand launchCommand;
    StartupAction startup;
    WindowOpening opening;
    PageSoundGate pageSound;
    ProgramConfigure configure;
    ProgramEdit edit;
    ProgramMenuHost menuHost;
    MenuCommands menus;

  private:
    // The settings' followers, and the windows' signals to the commands.
    void WireParts();
};

}  // namespace dialtally
