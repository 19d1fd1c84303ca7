#include "ui/timer_app.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "config/configuration.h"
#include "log/log_date.h"
#include "log/log_file_name.h"
#include "log/log_parser.h"
#include "log/pace_history.h"
#include "settings/reset_dialog.h"
#include "settings/summary_dialog.h"
#include "ui/popup_menu.h"
#include "ui/save_context.h"
#include "ui/window_commands.h"
#include "ui/window_placement.h"

namespace dialtally {

namespace {

LoadedConfiguration Load(const ConfigStore& store, WallClock& wallClock,
                         const CommandLine& commandLine) {
    LoadedConfiguration loaded;
    LoadConfiguration(store.Document(), wallClock.LocalNow(), commandLine.setupNumber.has_value(),
                      loaded.settings, loaded.setups);
    return loaded;
}

}  // namespace

CTimerApp::CTimerApp(const ProgramServices& services, const CommandLine& commandLine)
    : services_(services),
      commandLine_(commandLine),
      store_(
          services.paths.configFile,
          [this](const std::string& message) {
              saveReported_ = true;
              ReportLater("CONFIGURATION NOT SAVED", message);
          },
          services.diagnostics),
      config_(Load(store_, services.wallClock, commandLine)),
      settings_(config_.settings),
      setups_(config_.setups),
      serialPorts_(ReadSerialPorts(
          {services.paths.programDir, "/etc/dialtally"},
          [this](const std::string& message) { ReportLater("SYSTEM.INI NOT READ", message); })),
      captureFile_(CaptureFilePath(settings_.GrabName, services.paths)),
      serialTable_(
          settings_.SerialStatusTable,
          [this](const std::string& message) { ReportLater("SERIAL STATUS NOT READ", message); }),
      dialup_(services.remoteAccess(settings_)),
      connectDialog_(
          {dialog_, settings_, setups_, store_, *dialup_, carrier_, services.boxes, keyring_}),
      carrier_(settings_, serialPorts_, {services.portLines, serialTable_}, *dialup_,
               connectDialog_, services.diagnostics),
      account_(setups_),
      dialog_(commandLine.hidden),
      floating_(settings_, [this](const std::string& iconPos) { KeepIconPos(iconPos); }),
      presenter_(account_, settings_, setups_, dialog_, floating_, tray_, commandLine.hidden),
      capture_(settings_, account_, services.clipboard, captureFile_,
               [this](const std::string& message) { ReportLater("CAPTURE ERROR", message); }),
      launchWatch_(services.processes, [this](int64_t pid) { engine_.WatchLaunchedProcess(pid); }),
      programLaunch_(services.starter, services.boxes, launchWatch_),
      recorder_(account_, setups_, settings_, store_, services.wallClock, services.desktopProfile,
                services.paths.programDir,
                [this](const std::string& message) { ReportLater("LOG ERROR", message); }),
      logCommands_(recorder_, services.desktopProfile, services.launcher, services.paths.viewer),
      dialogs_(dialog_),
      engine_(settings_, setups_, account_,
              EngineServices{services.clock, services.wallClock, services.sounds, services.timers,
                             presenter_, *this, carrier_, capture_, launchWatch_, recorder_}),
      controller_(engine_, presenter_, settings_, dialog_, services.boxes, dialogs_,
                  connectDialog_),
      launchCommand_(engine_, settings_, programLaunch_, launchWatch_, presenter_,
                     LaunchDialUp{setups_, *dialup_, connectDialog_, services.boxes,
                                  [this](std::string_view text) { dialog_.SetLaunchText(text); }}),
      pageSound_(services.sounds),
      configure_(settings_,
                 ProgramConfigure::Parts{account_, dialog_, captureFile_, recorder_, logCommands_,
                                         engine_, store_, setups_, services.boxes, services.sounds,
                                         dialogs_, pageSound_}),
      edit_(settings_, ProgramEdit::Parts{account_, dialog_, engine_, presenter_, store_, setups_,
                                          services.boxes, pageSound_, dialogs_, services.wallClock,
                                          *dialup_, connectDialog_.PasswordKeeper()}),
      menus_(controller_, engine_, presenter_, settings_, logCommands_, connectDialog_, *this) {
    EnsureProgramDirectory(services.paths);
    if (!store_.ReadProblem().empty()) {
        // Said now, not first at the end of the session: nothing of this run can be saved.
        ReportLater("CONFIGURATION NOT READ",
                    store_.ReadProblem() +
                        "\n\nThe program runs with default settings and will not save over "
                        "the file.");
    }
    RecoverInterruptedSession();
    ApplyCommandLine();
    ConnectCommands(dialog_, controller_);
    QObject::connect(&dialog_, &CMainDlg::ConfigureClicked, &dialog_,
                     [this] { configure_.Command().Run(); });
    QObject::connect(&dialog_, &CMainDlg::EditClicked, &dialog_, [this] { edit_.Command().Run(); });
    QObject::connect(&dialog_, &CMainDlg::LaunchClicked, &dialog_, [this] { LaunchCommand(); });
    ConnectPopupMenu(dialog_, menus_);
    QObject::connect(&floating_, &QtFloatDisplay::MenuRequested, &dialog_, [this](QPoint at) {
        OpenPopupMenu(menus_, MenuOrigin::FloatingDialog, at, &dialog_);
    });
    QObject::connect(&tray_, &QtTrayIcon::MenuRequested, &dialog_,
                     [this](QPoint at) { OpenPopupMenu(menus_, MenuOrigin::Tray, at, &dialog_); });
    // Placed again by its real outer size once the window manager has framed it; the floating
    // window opens by the same frame.
    QObject::connect(&dialog_, &CMainDlg::FrameKnown, &dialog_, [this] {
        PlaceWindow();
        if (const QWindow* window = dialog_.windowHandle();
            window != nullptr && !window->frameMargins().isNull()) {
            floating_.RememberFrame(FrameFromMargins(window->frameMargins()));
        }
    });
    QObject::connect(&floating_, &QtFloatDisplay::RestoreRequested, &dialog_,
                     [this] { controller_.RestoreRequest(RestoreFrom::MinimizedDisplay); });
    QObject::connect(&tray_, &QtTrayIcon::RestoreRequested, &dialog_,
                     [this] { controller_.RestoreRequest(RestoreFrom::MinimizedDisplay); });
}

void CTimerApp::KeepIconPos(const std::string& iconPos) {
    constexpr const SettingKey& key = KeyOf(&GeneralSettings::IconPos);
    store_.Document().WriteText(key.section, key.name, iconPos);
    store_.Save();
}

void CTimerApp::RecoverInterruptedSession() {
    const std::optional<SessionCheckpoint> checkpoint = recorder_.Checkpoint().Read();
    if (!checkpoint) {
        return;
    }
    const std::optional<RecoveredSession> recovered =
        BookInterruptedSession(*checkpoint, setups_, store_.Document());
    if (!recovered) {
        // Its setup is gone, or the file's totals already hold the session.
        recorder_.Checkpoint().Remove();
        return;
    }
    recorder_.RecordRecoveredSession(*recovered);
    ReportLater("SESSION RECOVERED", recovered->message, BoxIcon::Information);
}

void CTimerApp::ApplyCommandLine() {
    if (!commandLine_.setupNumber) {
        return;
    }
    setups_.SetCurrentSetup(*commandLine_.setupNumber - 1);
    // A setup named in automatic mode is watched for its carrier from the start.
    if (!settings_.IsManual()) {
        engine_.ArmForCommandLineSetup();
    }
}

void CTimerApp::Start() {
    recorder_.RemakeLogPath();
    InitialiseWindow();
    PlaceWindow();
    ShowFirstDisplay();
    presenter_.UpdateWindowIcon();
    engine_.StartTimers();
}

void CTimerApp::InitialiseWindow() {
    presenter_.ShowSetupList();
    presenter_.ShowNormalTitle();
    engine_.ShowStartStopState();
    if (account_.TimerArmed()) {
        presenter_.EnableSetupControls(false);
    }
    controller_.SetStayOnTop(settings_.StayOnTop == 1);
    presenter_.ShowCallCounts();
    engine_.UpdateIndicators();
    engine_.RefreshDisplays();
    presenter_.UpdateWindowIcon();
}

void CTimerApp::PlaceWindow() {
    const QScreen* screen = dialog_.screen();
    const QRect available = screen->geometry();
    const QSize size = dialog_.frameGeometry().size();
    const WindowPoint position =
        ClampToScreen(StoredWindowPosition(settings_.WinPos), size.width(), size.height(),
                      available.width(), available.height());
    if (settings_.StayOnTop != 0 || settings_.SaveWinPos != 0) {
        dialog_.move(position.x, position.y);
    } else {
        dialog_.move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

void CTimerApp::ShowFirstDisplay() {
    if (commandLine_.hidden) {
        return;
    }
    const bool minimized = settings_.Minimized != 0 &&
                           (settings_.CmdLineMin == 0 || commandLine_.setupNumber.has_value());
    if (minimized) {
        dialog_.showMinimized();
        return;
    }
    dialog_.show();
    engine_.RefreshDisplays();
    engine_.UpdateIndicators();
}

void CTimerApp::CloseRequest() {
    quietExit_ = true;
    engine_.ExitProgram();
}

void CTimerApp::LaunchCommand() {
    launchCommand_.Run();
}

void CTimerApp::FinishExit() {
    // Two requests in one turn of the event loop (a click and a signal) end the program once.
    if (exiting_) {
        return;
    }
    exiting_ = true;
    // After the handler that ended the session has finished its own steps.
    QMetaObject::invokeMethod(
        &dialog_,
        [this] {
            if (settings_.ShowSummary != 0 && !quietExit_ && !saved_) {
                ShowSummary();
            }
            // The floating window keeps its position as it closes.
            presenter_.RemoveMinimizedDisplay();
            if (!SaveEverything()) {
                exitCode_ = 1;
            }
            if (settings_.EnabStopSnd != 0) {
                services_.sounds.Stop();
            }
            dialog_.AllowClose();
            exitPending_ = true;
            if (quietExit_ && pendingReports_ > 0) {
                // Ended from outside, perhaps with nobody at the screen: the messages are
                // shown for a while, and the program ends all the same.
                QTimer::singleShot(kUnattendedReportMs, QCoreApplication::instance(),
                                   [this] { QCoreApplication::exit(exitCode_); });
            }
            ExitOnceReported();
        },
        Qt::QueuedConnection);
}

void CTimerApp::ExitOnceReported() {
    if (!exitPending_ || pendingReports_ > 0) {
        return;
    }
    // Not quit(): that asks the windows to close first, and the main window answers a close
    // with the Exit command.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code = exitCode_] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
}

void CTimerApp::ResetTimersCommand() {
    CResetDlg reset(&dialog_, account_.Current().PrimeEnable != 0, services_.boxes);
    if (const std::optional<ResetChoice> choice = reset.Run()) {
        engine_.ResetTimers(*choice);
    }
}

void CTimerApp::ShowSummary() {
    CSummaryDlg summary(&dialog_, SummaryOf(account_, carrier_.ConnectSpeedText()));
    // When the warning or the time left will be reached at the pace of the log's sessions.
    DesktopProfile& profile = services_.desktopProfile;
    const DateStyle date = MakeDateStyle(profile.ProfileString("Intl", "sDate"),
                                         profile.ProfileString("Intl", "sShortDate"));
    if (const std::optional<std::string> forecast = PaceForecastOfFiles(
            ExistingLogFiles(services_.paths.programDir), MakeReadHints(settings_.LogOpt, date),
            recorder_.SetupName(setups_.CurrentSetup()), setups_.Current(), account_.LiveTotal(),
            services_.wallClock.LocalNow(), date)) {
        summary.setToolTip(QString::fromStdString(*forecast));
    }
    summary.exec();
}

bool CTimerApp::SaveEverything() {
    if (saved_) {
        return exitCode_ == 0;
    }
    saveReported_ = false;
    const bool ok = SaveProgramConfiguration(store_, dialog_, settings_, setups_, true);
    saved_ = true;
    if (!ok) {
        std::string line = store_.LastFailure();
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::fprintf(stderr, "dialtally: %s\n", line.c_str());
        // The store tells only of the first failure in a run; this one is the last chance.
        if (!saveReported_) {
            ReportLater("CONFIGURATION NOT SAVED", store_.LastFailure());
        }
    }
    return ok;
}

void CTimerApp::ReportLater(std::string caption, std::string message, BoxIcon icon) {
    ++pendingReports_;
    QMetaObject::invokeMethod(
        &dialog_,
        [this, caption = std::move(caption), message = std::move(message), icon] {
            services_.boxes.Show(caption, message, icon);
            --pendingReports_;
            ExitOnceReported();
        },
        Qt::QueuedConnection);
}

}  // namespace dialtally
