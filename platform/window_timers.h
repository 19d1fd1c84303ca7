#pragma once

namespace dialtally {

// Who a timer's firings go to: each firing delivers the timer's id.
class TimerListener {
  public:
    virtual ~TimerListener() = default;
    virtual void OnTimer(int id) = 0;
};

// Timers known by fixed ids, as a window's timers are.
class WindowTimers {
  public:
    virtual ~WindowTimers() = default;
    // Replaces a timer of the same id; false when the timer could not be made.
    virtual bool SetTimer(int id, int periodMs, TimerListener& listener) = 0;
    virtual void KillTimer(int id) = 0;
};

}  // namespace dialtally
