#pragma once

namespace dialtally {

// Timers of one window, known by fixed ids; each firing delivers its id to the window.
class WindowTimers {
  public:
    virtual ~WindowTimers() = default;
    // Replaces a timer of the same id; false when the timer could not be made.
    virtual bool SetTimer(int id, int periodMs) = 0;
    virtual void KillTimer(int id) = 0;
};

}  // namespace dialtally
