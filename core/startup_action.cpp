/*
 * Acts once on the start-up timer: runs the launch of a named setup, or arms the engine when no
 * setup was named.
 */
#include "core/startup_action.h"

#include <utility>

namespace dialtally {

StartupAction::StartupAction(TickEngine& engine, const GeneralSettings& settings,
                             WindowTimers& timers, const StartRequest& start,
                             std::function<void()> launch)
    : engine_(engine),
      settings_(settings),
      timers_(timers),
      start_(start),
      launch_(std::move(launch)) {}

void StartupAction::OnTimer(int /*id*/) {
    // Like every firing of the program's timers, it begins with the day check.
    engine_.DayCheck();
    // Stopped before launch_ runs, so that no later firing repeats the action.
    timers_.KillTimer(kStartupTimerId);
    const SessionAccount& account = engine_.Account();
    if (start_.namedSetup && start_.launch) {
        const SetupEntry& setup = account.Current();
        if (setup.LaunchEnable != 0 && !setup.LaunchProgram.empty()) {
            launch_();
        }
        // A requested launch ends here even when LaunchEnable is 0 or LaunchProgram is empty,
        // without arming.
        return;
    }
    if (!settings_.IsManual() && !start_.namedSetup && !account.TimerArmed()) {
        engine_.ArmAtStartup();
    }
}

}  // namespace dialtally
