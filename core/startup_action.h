#pragma once

#include <functional>

#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/tick_engine.h"
#include "platform/window_timers.h"

namespace dialtally {

inline constexpr int kStartupTimerId = 1031;
inline constexpr int kStartupDelayMs = 300;

// What the program does once, a moment after it has started: the launch that the command line
// asked for with its setup, or, in automatic mode, arming the carrier detection.
class StartupAction final : public TimerListener {
  public:
    // `launch` runs the Launch command, as the button does.
    StartupAction(TickEngine& engine, const GeneralSettings& settings, WindowTimers& timers,
                  const StartRequest& start, std::function<void()> launch);

    // Once the tick runs.
    void Schedule() { timers_.SetTimer(kStartupTimerId, kStartupDelayMs, *this); }
    void OnTimer(int id) override;

  private:
    TickEngine& engine_;
    const GeneralSettings& settings_;
    WindowTimers& timers_;
    const StartRequest& start_;
    std::function<void()> launch_;
};

}  // namespace dialtally
