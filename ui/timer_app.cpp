#include "ui/timer_app.h"

#include <QCoreApplication>
#include <QScreen>

#include "config/configuration.h"
#include "dialup/remote_access_factory.h"
#include "settings/summary_dialog.h"
#include "ui/window_placement.h"

namespace dialtally {

CTimerApp::CTimerApp(const std::filesystem::path& executable)
    : paths_(ResolveProgramPaths(executable, ProcessEnvironment())),
      store_(
          paths_.configFile,
          [this](const std::string& message) { ReportLater("CONFIGURATION NOT SAVED", message); }),
      serialPorts_(ReadSerialPorts({paths_.programDir, "/etc/dialtally"})),
      sounds_(QStringLiteral(":/sounds/20017.wav")),
      dialog_(settings_, setups_),
      qtBoxes_(&dialog_),
      boxes_(&qtBoxes_),
      timers_([this](int id) { engine_.OnTick(id); }),
      carrier_(settings_, serialPorts_),
      desktopProfile_(paths_.programDir),
      capture_(settings_, engine_, clipboard_, captureFile_,
               [this](const std::string& message) { ReportLater("CAPTURE ERROR", message); }),
      recorder_(engine_, setups_, settings_, store_, wallClock_, desktopProfile_, paths_.programDir,
                [this](const std::string& message) { ReportLater("LOG ERROR", message); }),
      logCommands_(recorder_, desktopProfile_, launcher_, paths_.viewer),
      engine_(settings_, setups_,
              EngineServices{clock_, wallClock_, sounds_, timers_, dialog_, *this, carrier_,
                             capture_, processes_, recorder_}) {
    dialog_.Attach(engine_, *boxes_);
    QObject::connect(&dialog_, &CMainDlg::ExitRequested, &dialog_,
                     [this] { engine_.ExitProgram(); });
    QObject::connect(&dialog_, &CMainDlg::HelpRequested, &help_, &HelpWindow::ShowContents);
}

void CTimerApp::UseMessageBoxes(MessageBoxes& boxes) {
    boxes_ = &boxes;
    dialog_.Attach(engine_, boxes);
}

void CTimerApp::Start(const CommandLine& commandLine) {
    EnsureProgramDirectory(paths_);
    LoadConfiguration(store_.Document(), wallClock_.LocalNow(), commandLine.setupNumber.has_value(),
                      settings_, setups_);
    captureFile_ = CaptureFilePath(settings_.GrabName, paths_);
    serialTable_ = std::make_unique<SerialTableModemStatus>(settings_.SerialStatusTable);
    dialup_ = MakeRemoteAccess(settings_);
    carrier_.Attach(engine_.State(), {portLines_, *serialTable_}, *dialup_);
    engine_.State().SavedFlag = false;
    ApplyCommandLine(commandLine);
    recorder_.RemakeLogPath();
    dialog_.Initialise();
    PlaceWindow();
    ShowFirstDisplay();
    dialog_.UpdateWindowIcon();
    if (!timers_.SetTimer(kTickTimerId, kTickPeriodMs)) {
        engine_.ExitProgram();
        return;
    }
    timers_.SetTimer(kStartupTimerId, kStartupDelayMs);
}

void CTimerApp::ApplyCommandLine(const CommandLine& commandLine) {
    SessionState& state = engine_.State();
    state.HiddenMode = commandLine.hidden;
    state.LaunchOnStart = commandLine.launch;
    if (!commandLine.setupNumber) {
        return;
    }
    state.CmdLineSetup = true;
    setups_.SetCurrentSetup(*commandLine.setupNumber - 1);
    // A setup named in automatic mode is watched for its carrier from the start.
    if (!settings_.IsManual()) {
        state.TimerArmed = true;
    }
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
    const SessionState& state = engine_.State();
    if (state.HiddenMode) {
        return;
    }
    const bool minimized =
        settings_.Minimized != 0 && (settings_.CmdLineMin == 0 || state.CmdLineSetup);
    if (minimized) {
        dialog_.showMinimized();
        return;
    }
    dialog_.show();
    dialog_.RefreshDisplay(DisplaySide::Left);
    dialog_.RefreshDisplay(DisplaySide::Right);
    dialog_.UpdateIndicators();
}

void CTimerApp::CloseRequest() {
    quietExit_ = true;
    engine_.ExitProgram();
}

void CTimerApp::LaunchCommand() {}

void CTimerApp::FinishExit() {
    // After the handler that ended the session has finished its own steps.
    QMetaObject::invokeMethod(
        &dialog_,
        [this] {
            if (settings_.ShowSummary != 0 && !quietExit_ && !engine_.State().SavedFlag) {
                CSummaryDlg summary(&dialog_, engine_);
                summary.exec();
            }
            SaveEverything();
            if (settings_.EnabStopSnd != 0) {
                sounds_.Stop();
            }
            // Not quit(): that asks the windows to close first, and the main window answers a
            // close with the Exit command. Queued, so that a problem the save reported is shown
            // first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CTimerApp::SaveEverything() {
    if (engine_.State().SavedFlag) {
        return;
    }
    SaveContext context{setups_.RealCount(), setups_.CurrentSetup(), std::nullopt};
    if (!dialog_.isMinimized() && dialog_.isVisible() && settings_.SaveWinPos != 0) {
        const QRect frame = dialog_.frameGeometry();
        context.windowPosition = WindowRect{frame.x(), frame.y(), frame.width(), frame.height()};
    }
    WriteConfiguration(store_.Document(), settings_, setups_, context, true);
    store_.Save();
    engine_.State().SavedFlag = true;
}

void CTimerApp::ReportLater(std::string caption, std::string message) {
    QMetaObject::invokeMethod(
        &dialog_,
        [this, caption = std::move(caption), message = std::move(message)] {
            boxes_->Show(caption, message, BoxIcon::Exclamation);
        },
        Qt::QueuedConnection);
}

}  // namespace dialtally
