// The ways timing starts and stops, and the commands that lead to them.
#include "core/tick_engine.h"
#include "core/wrapping.h"

namespace dialtally {

void TickEngine::StartStopCommand() {
    if (settings_.IsManual()) {
        account_.timing_ ? ManualStop() : ManualStart();
    } else {
        account_.timerArmed_ ? Disarm() : Arm(ArmedBy::Command);
    }
}

void TickEngine::ArmLaunchWatch() {
    account_.watch_ = {WatchState::Armed, 0};
}

void TickEngine::WatchLaunchedProcess(int64_t pid) {
    account_.watch_ = {WatchState::Launched, pid};
}

void TickEngine::LaunchedProcessEnded(int64_t pid) {
    const ProcessWatch& watch = account_.watch_;
    const bool watched = watch.pid == pid && (watch.state == WatchState::Launched ||
                                              watch.state == WatchState::Running);
    if (!watched) {
        return;
    }
    if (watch.state == WatchState::Launched && !account_.timing_) {
        account_.watch_.state = WatchState::Idle;
        return;
    }
    // Booked to the end itself, not to the next tick.
    SampleClock();
    LaunchStop();
}

void TickEngine::ArmForCommandLineSetup() {
    account_.timerArmed_ = true;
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

void TickEngine::ExitProgram() {
    services_.timers.KillTimer(kTickTimerId);
    if (account_.timing_) {
        SampleClock();
        Fold();
        services_.recorder.RecordSessionEnd();
    }
    account_.timing_ = false;
    account_.timerArmed_ = false;
    services_.host.FinishExit();
}

void TickEngine::ManualStart() {
    account_.timing_ = true;
    MarkStart();
    if (!RestartTickTimer()) {
        return;
    }
    ResetSessionAtStart(Current().SessReset);
    PlayIf(settings_.EnabStrtSnd, settings_.StartSound);
    services_.view.TimingStarted(TimingSource::Command, true);
    CountCall();
}

void TickEngine::ManualStop() {
    // The time since the last tick is online time too.
    SampleClock();
    account_.timing_ = false;
    TakeElapsedOffNextWarning();
    account_.carrierDelayCount_ = 0;
    services_.view.TimingStopped(TimingSource::Command);
    FinishStop();
    PlayIf(settings_.EnabStopSnd, settings_.EndSound);
}

void TickEngine::Arm(ArmedBy by) {
    account_.timerArmed_ = true;
    account_.pendingPrime_ = 0;
    account_.carrierDelayCount_ = 0;
    services_.view.DetectionArmed(by);
}

void TickEngine::Disarm() {
    account_.timerArmed_ = false;
    if (account_.timing_) {
        SampleClock();
        FinishStop();
    }
    account_.timing_ = false;
    account_.carrierStarted_ = false;
    account_.carrierDelayCount_ = 0;
    services_.view.DetectionDisarmed();
}

void TickEngine::CarrierStart() {
    account_.timing_ = true;
    account_.carrierStarted_ = true;
    account_.tickMark_ = account_.tickNow_ = account_.tickPrev_ = services_.clock.Milliseconds();
    if (!RestartTickTimer()) {
        return;
    }
    account_.pendingPrime_ = 0;
    // A carrier start always begins the session at zero, whatever the setup's reset value.
    ResetSessionAtStart(0);
    PlayIf(settings_.EnabStrtSnd, settings_.StartSound);
    services_.view.TimingStarted(TimingSource::Carrier, true);
    CountCall();
}

void TickEngine::CarrierStop() {
    services_.carrier.HangUpConnection();
    TakeElapsedOffNextWarning();
    RoundUpSession();
    ReportRoundedSession();
    Fold();
    account_.carrierDelayCount_ = 0;
    services_.view.TimingStopped(TimingSource::Carrier);
    PlayIf(settings_.EnabStopSnd, settings_.EndSound);
    if (ShouldExitOnCarrierDrop()) {
        ExitProgram();
    }
    account_.carrierStarted_ = false;
    services_.recorder.RecordSessionEnd();
}

void TickEngine::LaunchStart() {
    account_.watch_.state = WatchState::Running;
    const bool alreadyTiming = account_.timing_;
    account_.timing_ = true;
    if (alreadyTiming) {
        // The Launch command's own start began this session: one launch is one call, and
        // the program's end is what stops it now.
        services_.view.TimingStarted(TimingSource::LaunchedProgram, false);
        return;
    }
    MarkStart();
    if (!RestartTickTimer()) {
        return;
    }
    ResetSessionAtStart(Current().SessReset);
    services_.view.TimingStarted(TimingSource::LaunchedProgram, true);
    CountCall();
}

void TickEngine::LaunchStop() {
    account_.watch_.state = WatchState::Idle;
    account_.timing_ = false;
    TakeElapsedOffNextWarning();
    account_.carrierDelayCount_ = 0;
    services_.view.TimingStopped(TimingSource::LaunchedProgram);
    FinishStop();
    PlayIf(settings_.EnabStopSnd, settings_.EndSound);
}

void TickEngine::MarkStart() {
    account_.tickMark_ = account_.tickPrev_ = account_.tickNow_ = services_.clock.Milliseconds();
    account_.pendingPrime_ = 0;
    account_.carrierDelayCount_ = 0;
}

bool TickEngine::RestartTickTimer() {
    // Restarting puts the first tick of a session one period after its start.
    services_.timers.KillTimer(kTickTimerId);
    if (!services_.timers.SetTimer(kTickTimerId, kTickPeriodMs, *this)) {
        ExitProgram();
        return false;
    }
    return true;
}

void TickEngine::ResetSessionAtStart(int32_t value) {
    if (settings_.Reset != 0) {
        account_.sessionTime_ = value;
        services_.view.CountersChanged();
    }
}

void TickEngine::CountCall() {
    // A positive reset value makes a call counter count the calls left.
    SetupEntry& setup = Current();
    setup.TotalCalls = WrapAdd16(setup.TotalCalls, setup.CallsReset > 0 ? -1 : 1);
    setup.CallsToday = WrapAdd16(setup.CallsToday, setup.CTReset > 0 ? -1 : 1);
    services_.view.CallCountsChanged();
}

void TickEngine::TakeElapsedOffNextWarning() {
    // The next warning stays as far ahead of the new fold mark as it was of the old one; one
    // already due stays due rather than wrapping round to never.
    if (account_.nextWarnAt_ != 0) {
        const uint32_t elapsed = account_.Elapsed();
        account_.nextWarnAt_ = account_.nextWarnAt_ > elapsed ? account_.nextWarnAt_ - elapsed : 0;
    }
}

void TickEngine::FinishStop() {
    RoundUpSession();
    Fold();
    CheckWarnings();
    // Always: the stop books the time since the last tick, which no display shows yet.
    services_.view.CountersChanged();
    services_.recorder.RecordSessionEnd();
}

void TickEngine::ReportRoundedSession() {
    if (Current().RoundupSec > 0) {
        services_.view.CountersChanged();
    }
}

void TickEngine::SampleClock() {
    if (account_.timing_) {
        account_.tickNow_ = services_.clock.Milliseconds();
        account_.tickPrev_ = account_.tickNow_;
    }
}

void TickEngine::PlayIf(int32_t enabled, const std::string& file) {
    if (enabled != 0) {
        services_.sounds.PlayFile(file);
    }
}

bool TickEngine::ShouldExitOnCarrierDrop() const {
    return settings_.CDExit != 0 && !services_.carrier.ConnectDialogActive() &&
           (settings_.CmdLineExit == 0 || services_.start.namedSetup);
}

}  // namespace dialtally
