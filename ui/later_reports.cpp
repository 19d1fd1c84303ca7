#include "ui/later_reports.h"

#include <QCoreApplication>

namespace dialtally {

void LaterReports::Report(std::string caption, std::string message, BoxIcon icon) {
    ++pending_;
    QMetaObject::invokeMethod(
        &context_,
        [this, caption = std::move(caption), message = std::move(message), icon] {
            boxes_.Show(caption, message, icon);
            --pending_;
            ExitIfAnswered();
        },
        Qt::QueuedConnection);
}

void LaterReports::ExitOnceAnswered(int code) {
    exitCode_ = code;
    ExitIfAnswered();
}

void LaterReports::ExitIfAnswered() {
    if (!exitCode_ || pending_ > 0) {
        return;
    }
    // Not quit(): that asks the windows to close first, and the main window answers a close
    // with the Exit command.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code = *exitCode_] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
}

}  // namespace dialtally
