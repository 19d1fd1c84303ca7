#include "ui/timer_app.h"

#include <QCoreApplication>

namespace dialtally {

CTimerApp::CTimerApp()
    : sounds_(QUrl(QStringLiteral("qrc:/sounds/20017.wav"))),
      dialog_(settings_, setups_),
      timers_([this](int id) { engine_.OnTick(id); }),
      engine_(settings_, setups_,
              EngineServices{clock_, wallClock_, sounds_, timers_, dialog_, *this, carrier_,
                             capture_, processes_, recorder_}) {
    dialog_.Attach(engine_);
    QObject::connect(&dialog_, &CMainDlg::ExitRequested, &dialog_,
                     [this] { engine_.ExitProgram(); });
}

void CTimerApp::Start() {
    setups_.CreateEntry(0, std::string(SetupTable::kFirstSetupTitle));
    setups_.AppendPlaceholder();
    setups_.SetCurrentSetup(0);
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
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

}  // namespace dialtally
