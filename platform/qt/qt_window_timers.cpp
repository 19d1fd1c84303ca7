/*
 * Runs one timer per id, made at the first SetTimer and kept from then on: KillTimer only stops
 * it, and a later SetTimer starts it again with a new period.
 */
#include "platform/qt/qt_window_timers.h"

namespace dialtally {

QtWindowTimers::QtWindowTimers() = default;

QtWindowTimers::~QtWindowTimers() = default;

bool QtWindowTimers::SetTimer(int id, int periodMs, TimerListener& listener) {
    auto& entry = timers_[id];
    if (!entry) {
        entry = std::make_unique<Entry>();
        entry->timer.setTimerType(Qt::PreciseTimer);
        // The listener is read through the entry at each timeout, so SetTimer can replace it
        // without connecting again.
        QObject::connect(&entry->timer, &QTimer::timeout,
                         [e = entry.get(), id] { e->listener->OnTimer(id); });
    }
    entry->listener = &listener;
    entry->timer.start(periodMs);
    return entry->timer.isActive();
}

void QtWindowTimers::KillTimer(int id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) {
        it->second->timer.stop();
    }
}

bool QtWindowTimers::IsActive(int id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->timer.isActive();
}

}  // namespace dialtally
