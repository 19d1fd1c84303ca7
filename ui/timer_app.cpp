#include "ui/timer_app.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "config/configuration.h"

namespace dialtally {

CTimerApp::CTimerApp(const std::filesystem::path& executable)
    : paths_(ResolveProgramPaths(executable, ProcessEnvironment())),
      store_(paths_.configFile, [this](const std::string& message) { ReportSaveFailure(message); }),
      sounds_(QUrl(QStringLiteral("qrc:/sounds/20017.wav"))),
      dialog_(settings_, setups_),
      timers_([this](int id) { engine_.OnTick(id); }),
      recorder_(store_, setups_),
      engine_(settings_, setups_,
              EngineServices{clock_, wallClock_, sounds_, timers_, dialog_, *this, carrier_,
                             capture_, processes_, recorder_}) {
    dialog_.Attach(engine_);
    QObject::connect(&dialog_, &CMainDlg::ExitRequested, &dialog_,
                     [this] { engine_.ExitProgram(); });
}

void CTimerApp::Start() {
    EnsureProgramDirectory(paths_);
    LoadConfiguration(store_.Document(), wallClock_.LocalNow(), false, settings_, setups_);
    captureFile_ = CaptureFilePath(settings_.GrabName, paths_);
    engine_.State().SavedFlag = false;
    dialog_.Initialise();
    dialog_.show();
    if (!timers_.SetTimer(kTickTimerId, kTickPeriodMs)) {
        engine_.ExitProgram();
        return;
    }
    timers_.SetTimer(kStartupTimerId, kStartupDelayMs);
}

void CTimerApp::LaunchCommand() {}

void CTimerApp::FinishExit() {
    // After the handler that ended the session has finished its own steps.
    QMetaObject::invokeMethod(
        &dialog_,
        [this] {
            SaveEverything();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

void CTimerApp::SaveEverything() {
    if (engine_.State().SavedFlag) {
        return;
    }
    SaveContext context{setups_.RealCount(), setups_.CurrentSetup(), std::nullopt};
    if (!dialog_.isMinimized() && settings_.SaveWinPos != 0) {
        const QRect frame = dialog_.frameGeometry();
        context.windowPosition = WindowRect{frame.x(), frame.y(), frame.width(), frame.height()};
    }
    WriteConfiguration(store_.Document(), settings_, setups_, context, true);
    store_.Save();
    engine_.State().SavedFlag = true;
}

void CTimerApp::ReportSaveFailure(const std::string& message) {
    QMessageBox::warning(&dialog_, QStringLiteral("CONFIGURATION NOT SAVED"),
                         QString::fromStdString(message));
}

}  // namespace dialtally
