#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "platform/window_timers.h"

namespace dialtally {

// One QTimer per id; every firing hands its id to the window's handler. Qt's nested event
// loops keep them firing under modal dialogs and menus.
class QtWindowTimers final : public WindowTimers {
  public:
    explicit QtWindowTimers(std::function<void(int)> onTimer);
    ~QtWindowTimers() override;

    bool SetTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    bool IsActive(int id) const;

  private:
    std::function<void(int)> onTimer_;
    std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace dialtally
