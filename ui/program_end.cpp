#include "ui/program_end.h"

#include <QCoreApplication>
#include <QTimer>

namespace dialtally {

void ProgramEnd::FinishExit() {
    // Two requests in one turn of the event loop (a click and a signal) end the program once.
    if (state_ == State::Ending) {
        return;
    }
    state_ = State::Ending;
    // After the handler that ended the session has finished its own steps.
    QMetaObject::invokeMethod(
        &parts_.window, [this] { End(); }, Qt::QueuedConnection);
}

void ProgramEnd::End() {
    const bool fromOutside = cause_ == Cause::Outside;
    if (parts_.settings.ShowSummary != 0 && !fromOutside) {
        parts_.summary.Run();
    }
    // The floating window keeps its position as it closes.
    parts_.presenter.RemoveMinimizedDisplay();
    parts_.save.Run();
    if (parts_.settings.EnabStopSnd != 0) {
        parts_.sounds.Stop();
    }
    parts_.window.AllowClose();
    if (fromOutside && parts_.reports.Pending()) {
        // Perhaps with nobody at the screen: the messages are shown for a while, and the
        // program ends all the same.
        QTimer::singleShot(kUnattendedReportMs, &parts_.window,
                           [code = ExitCode()] { QCoreApplication::exit(code); });
    }
    parts_.reports.ExitOnceAnswered(ExitCode());
}

}  // namespace dialtally
