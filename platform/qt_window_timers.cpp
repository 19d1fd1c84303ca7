#include "platform/qt_window_timers.h"

namespace dialtally {

QtWindowTimers::QtWindowTimers(std::function<void(int)> onTimer) : onTimer_(std::move(onTimer)) {}

QtWindowTimers::~QtWindowTimers() = default;

bool QtWindowTimers::SetTimer(int id, int periodMs) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { onTimer_(id); });
    }
    timer->start(periodMs);
    return timer->isActive();
}

void QtWindowTimers::KillTimer(int id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) {
        it->second->stop();
    }
}

bool QtWindowTimers::IsActive(int id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

}  // namespace dialtally
