#pragma once

#include <QTimer>
#include <map>
#include <memory>

#include "platform/window_timers.h"

namespace dialtally {

// One QTimer per id. Qt's nested event loops keep them firing under modal dialogs and menus.
class QtWindowTimers final : public WindowTimers {
  public:
    QtWindowTimers();
    ~QtWindowTimers() override;

    bool SetTimer(int id, int periodMs, TimerListener& listener) override;
    void KillTimer(int id) override;
    bool IsActive(int id) const;

  private:
    struct Entry {
        QTimer timer;
        TimerListener* listener = nullptr;
    };
    std::map<int, std::unique_ptr<Entry>> timers_;
};

}  // namespace dialtally
