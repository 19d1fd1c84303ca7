// The ways timing starts and stops, and the commands that lead to them.
#include "core/tick_engine.h"
#include "core/wrapping.h"

namespace dialtally {

namespace {
constexpr std::string_view kStartText = "Start";
constexpr std::string_view kStopText = "Stop";
constexpr std::string_view kAutoText = "Auto";
}  // namespace

void TickEngine::StartStopCommand() {
    if (settings_.IsManual()) {
        state_.Timing ? ManualStop() : ManualStart();
    } else {
        state_.TimerArmed ? Disarm() : Arm(settings_.MinOnStart != 0);
    }
}

void TickEngine::ShowStartStopState() {
    if (state_.Timing || state_.TimerArmed) {
        services_.view.SetStartStopText(kStopText);
    } else {
        services_.view.SetStartStopText(settings_.IsManual() ? kStartText : kAutoText);
    }
}

bool TickEngine::CarrierNow() {
    return services_.carrier.CarrierPresent(settings_.Port - 1);
}

bool TickEngine::HasConnection() const {
    return services_.carrier.HasConnection();
}

void TickEngine::HangUpConnection() {
    services_.carrier.HangUpConnection();
}

void TickEngine::OnStartupTimer() {
    services_.timers.KillTimer(kStartupTimerId);
    if (state_.CmdLineSetup && state_.LaunchOnStart) {
        const SetupEntry& setup = Current();
        if (setup.LaunchEnable != 0 && !setup.LaunchProgram.empty()) {
            services_.host.LaunchCommand();
        }
        return;
    }
    // Automatic mode arms itself as soon as the program runs, without minimizing the window.
    if (!settings_.IsManual() && !state_.CmdLineSetup && !state_.TimerArmed) {
        Arm(false);
    }
}

void TickEngine::ExitProgram() {
    services_.timers.KillTimer(kTickTimerId);
    if (state_.Timing) {
        SampleClock();
        Fold();
        services_.recorder.RecordSessionEnd();
    }
    state_.Timing = false;
    state_.TimerArmed = false;
    services_.host.FinishExit();
}

void TickEngine::ManualStart() {
    EngineView& view = services_.view;
    view.SetStartStopText(kStopText);
    state_.Timing = true;
    view.EnableSetupControls(false);
    view.EnableLaunch(false);
    MarkStart();
    if (!RestartTickTimer()) {
        return;
    }
    ResetSessionAtStart(Current().SessReset);
    PlayIf(settings_.EnabStrtSnd, settings_.StartSound);
    if (settings_.MinOnStart != 0) {
        view.PostMinimize();
    }
    CountCall();
}

void TickEngine::ManualStop() {
    // The time since the last tick is online time too.
    SampleClock();
    state_.Timing = false;
    TakeElapsedOffNextWarning();
    services_.view.SetStartStopText(kStartText);
    state_.CarrierDelayCount = 0;
    services_.view.EnableSetupControls(true);
    services_.view.EnableLaunch(true);
    FinishStop();
    PlayIf(settings_.EnabStopSnd, settings_.EndSound);
}

void TickEngine::Arm(bool mayMinimize) {
    EngineView& view = services_.view;
    view.SetStartStopText(kStopText);
    state_.TimerArmed = true;
    view.EnableSetupControls(false);
    state_.PendingPrime = 0;
    state_.CarrierDelayCount = 0;
    if (mayMinimize) {
        view.PostMinimize();
    }
}

void TickEngine::Disarm() {
    state_.TimerArmed = false;
    if (state_.Timing) {
        SampleClock();
        FinishStop();
    }
    state_.Timing = false;
    state_.CarrierStarted = false;
    state_.CarrierDelayCount = 0;
    services_.view.SetStartStopText(kAutoText);
    services_.view.EnableSetupControls(true);
}

void TickEngine::CarrierStart() {
    state_.Timing = true;
    state_.CarrierStarted = true;
    state_.TickMark = state_.TickNow = state_.TickPrev = services_.clock.Milliseconds();
    if (!RestartTickTimer()) {
        return;
    }
    state_.PendingPrime = 0;
    // A carrier start always begins the session at zero, whatever the setup's reset value.
    ResetSessionAtStart(0);
    PlayIf(settings_.EnabStrtSnd, settings_.StartSound);
    CountCall();
}

void TickEngine::CarrierStop() {
    services_.carrier.HangUpConnection();
    TakeElapsedOffNextWarning();
    RoundUpSession();
    RefreshBothIfRounding();
    Fold();
    state_.CarrierDelayCount = 0;
    PlayIf(settings_.EnabStopSnd, settings_.EndSound);
    if (ShouldExitOnCarrierDrop()) {
        ExitProgram();
    }
    state_.CarrierStarted = false;
    services_.recorder.RecordSessionEnd();
}

void TickEngine::LaunchStart() {
    EngineView& view = services_.view;
    state_.Watch.state = 3;
    state_.Timing = true;
    view.SetStartStopText(kStopText);
    view.EnableStartStop(false);
    view.EnableLaunch(false);
    view.EnableSetupControls(false);
    MarkStart();
    if (!RestartTickTimer()) {
        return;
    }
    ResetSessionAtStart(Current().SessReset);
    if (settings_.MinOnStart != 0) {
        view.PostMinimize();
    }
    CountCall();
}

void TickEngine::LaunchStop() {
    EngineView& view = services_.view;
    state_.Watch.state = 0;
    state_.Timing = false;
    TakeElapsedOffNextWarning();
    state_.CarrierDelayCount = 0;
    view.SetStartStopText(kStartText);
    view.EnableStartStop(true);
    view.EnableLaunch(true);
    view.EnableSetupControls(true);
    FinishStop();
    PlayIf(settings_.EnabStopSnd, settings_.EndSound);
}

void TickEngine::MarkStart() {
    state_.TickMark = state_.TickPrev = state_.TickNow = services_.clock.Milliseconds();
    state_.PendingPrime = 0;
    state_.CarrierDelayCount = 0;
}

bool TickEngine::RestartTickTimer() {
    // Restarting puts the first tick of a session one period after its start.
    services_.timers.KillTimer(kTickTimerId);
    if (!services_.timers.SetTimer(kTickTimerId, kTickPeriodMs)) {
        ExitProgram();
        return false;
    }
    return true;
}

void TickEngine::ResetSessionAtStart(int32_t value) {
    if (settings_.Reset != 0) {
        state_.SessionTime = value;
        services_.view.RefreshDisplay(DisplaySide::Left);
    }
}

void TickEngine::CountCall() {
    // A positive reset value makes a call counter count the calls left.
    SetupEntry& setup = Current();
    setup.TotalCalls = WrapAdd16(setup.TotalCalls, setup.CallsReset > 0 ? -1 : 1);
    setup.CallsToday = WrapAdd16(setup.CallsToday, setup.CTReset > 0 ? -1 : 1);
    services_.view.ShowCallCounts();
}

void TickEngine::TakeElapsedOffNextWarning() {
    // The next warning stays as far ahead of the new fold mark as it was of the old one; one
    // already due stays due rather than wrapping round to never.
    if (state_.NextWarnAt != 0) {
        const uint32_t elapsed = Elapsed();
        state_.NextWarnAt = state_.NextWarnAt > elapsed ? state_.NextWarnAt - elapsed : 0;
    }
}

void TickEngine::FinishStop() {
    RoundUpSession();
    Fold();
    // Always: the stop books the time since the last tick, which no display shows yet.
    RefreshBoth();
    services_.recorder.RecordSessionEnd();
}

void TickEngine::RefreshBothIfRounding() {
    if (Current().RoundupSec > 0) {
        RefreshBoth();
    }
}

void TickEngine::SampleClock() {
    if (state_.Timing) {
        state_.TickNow = services_.clock.Milliseconds();
        state_.TickPrev = state_.TickNow;
    }
}

void TickEngine::PlayIf(int32_t enabled, const std::string& file) {
    if (enabled != 0) {
        services_.sounds.PlayFile(file);
    }
}

bool TickEngine::ShouldExitOnCarrierDrop() const {
    return settings_.CDExit != 0 && !state_.ConnectDialogActive &&
           (settings_.CmdLineExit == 0 || state_.CmdLineSetup);
}

}  // namespace dialtally
