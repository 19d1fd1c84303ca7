#include "ui/later_reports.h"

#include <QCoreApplication>

namespace dialtally {

void LaterReports::Report(std::string caption, std::string message, BoxIcon icon) {
    ++pending_;
    Box box{std::move(caption), std::move(message), icon};
    if (holding_) {
        held_.push_back(std::move(box));
        return;
    }
    ShowAfterThisHandler(std::move(box));
}

void LaterReports::ShowHeld() {
    holding_ = false;
    std::vector<Box> held;
    held.swap(held_);
    for (Box& box : held) {
        ShowAfterThisHandler(std::move(box));
    }
}

void LaterReports::ShowAfterThisHandler(Box box) {
    QMetaObject::invokeMethod(
        &context_,
        [this, box = std::move(box)] {
            boxes_.Show(box.caption, box.message, box.icon);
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
