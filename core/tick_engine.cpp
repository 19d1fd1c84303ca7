#include "core/tick_engine.h"

#include <algorithm>

#include "core/prime_window.h"
#include "core/wrapping.h"

namespace dialtally {

namespace {

bool WarningReached(int32_t warning, int32_t value) {
    if (warning > 0) {
        return value >= warning;
    }
    // A counter of time left warns from half a second before the remaining time is reached.
    return warning < 0 && static_cast<int64_t>(value) >= static_cast<int64_t>(warning) - 5;
}

}  // namespace

TickEngine::TickEngine(GeneralSettings& settings, SetupTable& setups, EngineServices services)
    : settings_(settings), setups_(setups), services_(services) {}

void TickEngine::OnTick(int timerId) {
    DayCheck();
    if (timerId == kStartupTimerId) {
        OnStartupTimer();
        return;
    }
    const SetupEntry& setup = Current();
    if (setup.PrimeEnable != 0) {
        IsPrimeTime();
    }
    EngineView& view = services_.view;
    if (view.IsIconic() || (view.IconicDisplayActive() && settings_.FloatIcon == 2)) {
        view.UpdateWindowIcon();
    } else if (setup.PrimeEnable != 0) {
        UpdatePrimeLamp();
    }
    if (setup.WarnEnable != 0) {
        CheckWarnings();
    }
    if (settings_.Grabber != 0) {
        services_.capture.CaptureClipboard();
    }
    bool carrier = false;
    if (!settings_.IsManual() || services_.carrier.HasConnection()) {
        carrier = services_.carrier.CarrierPresent(settings_.Port - 1);
        if (!settings_.IsManual()) {
            view.SetCarrierLamp(carrier);
        } else if (!carrier) {
            services_.carrier.HangUpConnection();
        }
    }
    if (!settings_.IsManual() && state_.TimerArmed) {
        AutomaticStartStop(carrier);
    }
    if (state_.Timing) {
        Accrue();
    }
    WatchLaunch();
}

void TickEngine::AutomaticStartStop(bool carrier) {
    if (carrier) {
        if (state_.Timing) {
            return;
        }
        const SetupEntry& setup = Current();
        if (setup.CDelay != 0 && setup.CDelaySecs > state_.CarrierDelayCount) {
            ++state_.CarrierDelayCount;
            return;
        }
        CarrierStart();
        return;
    }
    state_.Timing = false;
    if (state_.CarrierStarted) {
        CarrierStop();
    }
}

void TickEngine::Accrue() {
    state_.TickNow = services_.clock.Milliseconds();
    if (state_.TickNow < state_.TickMark) {
        // The counter wrapped since the last fold; book the interval before it grows further.
        if (Current().PrimeEnable != 0) {
            IsPrimeTime();
        }
        Fold();
    }
    state_.TickPrev = state_.TickNow;
    RefreshBoth();
}

void TickEngine::WatchLaunch() {
    ProcessWatch& watch = state_.Watch;
    if (watch.state == 2 && services_.processes.ProcessExists(watch.pid)) {
        LaunchStart();
        return;
    }
    if (watch.state == 3 && !services_.processes.ProcessExists(watch.pid)) {
        LaunchStop();
    }
}

uint32_t TickEngine::Elapsed() const {
    return (state_.TickNow - state_.TickMark) / 100U;
}

int32_t TickEngine::LiveTotal() const {
    return WrapAdd(setups_.Current().TotalTime, Elapsed());
}

int32_t TickEngine::LiveToday() const {
    return WrapAdd(setups_.Current().TodayTime, Elapsed());
}

int32_t TickEngine::LiveSession() const {
    return WrapAdd(state_.SessionTime, Elapsed());
}

int32_t TickEngine::LivePrime() {
    if (IsPrimeTime()) {
        return WrapAdd(Current().PrimeData, Elapsed());
    }
    return WrapAdd(Current().PrimeData, state_.PendingPrime);
}

int32_t TickEngine::Live(Counter counter) {
    switch (counter) {
        case Counter::Session:
            return LiveSession();
        case Counter::Today:
            return LiveToday();
        case Counter::Prime:
            return LivePrime();
        case Counter::Total:
            break;
    }
    return LiveTotal();
}

void TickEngine::Fold() {
    const uint32_t elapsed = Elapsed();
    SetupEntry& setup = Current();
    setup.TotalTime = WrapAdd(setup.TotalTime, elapsed);
    if (setup.PrimeEnable != 0) {
        // Prime time can only be part of the time folded; an empty interval books none, even
        // though the prime test marks it with one tenth.
        setup.PrimeData = WrapAdd(setup.PrimeData, std::min<int64_t>(state_.PendingPrime, elapsed));
    }
    state_.SessionTime = WrapAdd(state_.SessionTime, elapsed);
    setup.TodayTime = WrapAdd(setup.TodayTime, elapsed);
    state_.PendingPrime = 0;
    // The part of a tenth not yet folded stays in the interval, so folding loses nothing.
    state_.TickMark += elapsed * 100U;
}

void TickEngine::RoundUpSession() {
    const int64_t unitSeconds = Current().RoundupSec;
    // A negative unit, only possible by editing the file, rounds nothing.
    if (unitSeconds <= 0) {
        return;
    }
    const int64_t unitMs = unitSeconds * 1000;
    // Wide enough for sessions past the 24.8 days that 32-bit milliseconds hold.
    const int64_t sessionMs = static_cast<int64_t>(state_.SessionTime) * 100 +
                              static_cast<uint32_t>(state_.TickNow - state_.TickMark);
    const int64_t remainder = sessionMs % unitMs;
    if (remainder > 0) {
        state_.TickMark -= static_cast<uint32_t>(unitMs - remainder);
    }
    if (Current().PrimeEnable != 0) {
        IsPrimeTime();
    }
}

bool TickEngine::IsPrimeTime() {
    if (!InPrimeWindow(Current(), state_.WeekDay, state_.TimeOfDay)) {
        return false;
    }
    if (state_.PendingPrime == 0) {
        // What came before is booked as non-prime; the new interval is all prime.
        Fold();
    }
    const uint32_t elapsed = Elapsed();
    state_.PendingPrime = elapsed == 0 ? 1 : static_cast<int32_t>(elapsed);
    return true;
}

void TickEngine::UpdatePrimeLamp() {
    EngineView& view = services_.view;
    if (view.IconicDisplayActive() || view.IsIconic()) {
        return;
    }
    DayCheck();
    view.SetPrimeLamp(Current().PrimeEnable != 0 && IsPrimeTime());
}

bool TickEngine::CheckWarnings() {
    const SetupEntry& setup = Current();
    if (setup.WarnEnable == 0) {
        return false;
    }
    // In order, stopping at the first reached; the prime test may fold, so each value is
    // taken live after the tests before it.
    const bool reached =
        WarningReached(setup.WarnTtlData, LiveTotal()) ||
        (setup.PrimeEnable != 0 && IsPrimeTime() &&
         WarningReached(setup.WarnPrimeData, WrapAdd(setup.PrimeData, Elapsed()))) ||
        WarningReached(setup.WarnSessData, LiveSession()) ||
        WarningReached(setup.WarnTodayData, LiveToday());
    state_.WarningActive = reached;
    if (!reached) {
        return false;
    }
    const uint32_t elapsed = Elapsed();
    if (state_.Timing && settings_.EnabWarnSnd != 0 && elapsed > state_.NextWarnAt) {
        services_.sounds.PlayFile(settings_.WavFile);
        state_.NextWarnAt = elapsed + static_cast<uint32_t>(settings_.WarnInt) * 600U;
    }
    return true;
}

int TickEngine::WantedIconKind() {
    if (state_.WarningActive) {
        return 3;
    }
    if (Current().PrimeEnable == 0) {
        return 0;
    }
    return IsPrimeTime() ? 2 : 1;
}

void TickEngine::SetupChanged(int index) {
    setups_.SetCurrentSetup(index);
    state_.SessionTime = 0;
    RefreshBoth();
    EngineView& view = services_.view;
    view.UpdateIndicators();
    view.EnableLaunch(Current().LaunchEnable != 0);
    state_.WarningActive = false;
    UpdatePrimeLamp();
    view.UpdateWindowIcon();
    services_.recorder.SetupChanged();
    view.ShowCallCounts();
    state_.NextWarnAt = 0;
}

void TickEngine::RefreshBoth() {
    services_.view.RefreshDisplay(DisplaySide::Left);
    services_.view.RefreshDisplay(DisplaySide::Right);
}

}  // namespace dialtally
