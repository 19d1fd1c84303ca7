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

TickEngine::TickEngine(SettingsModel& settings, SetupTable& setups, SessionAccount& account,
                       EngineServices services)
    : model_(settings),
      settings_(settings.Settings()),
      setups_(setups),
      account_(account),
      services_(services) {}

bool TickEngine::StartTimers() {
    if (!services_.timers.SetTimer(kTickTimerId, kTickPeriodMs, *this)) {
        ExitProgram();
        return false;
    }
    return true;
}

void TickEngine::OnTick() {
    DayCheck();
    const SetupEntry& setup = Current();
    if (setup.PrimeEnable != 0) {
        AccruePrimeTime();
    }
    if (settings_.Grabber != 0) {
        services_.capture.CaptureClipboard();
    }
    TickReport report;
    const bool hadConnection = services_.carrier.HasConnection();
    bool carrier = false;
    if (!settings_.IsManual() || hadConnection) {
        carrier = CarrierNow();
        if (!settings_.IsManual()) {
            report.carrier = carrier;
        } else if (!carrier) {
            services_.carrier.HangUpConnection();
        }
    }
    if (!settings_.IsManual() && account_.timerArmed_) {
        AutomaticStartStop(carrier);
    }
    report.connectionDropped = hadConnection && !carrier && !services_.carrier.HasConnection();
    if (account_.timing_) {
        SampleTick();
    }
    // Once a tick, after the sample: every display then shows a warning with the value that
    // reaches it.
    const bool warned = account_.warningActive_;
    if (Current().WarnEnable != 0) {
        CheckWarnings();
    }
    report.warningReached = account_.timing_ && !warned && account_.warningActive_;
    services_.view.Ticked(report);
    if (account_.timing_) {
        services_.recorder.SessionRunning();
    }
    WatchLaunch();
}

void TickEngine::AutomaticStartStop(bool carrier) {
    if (carrier) {
        if (account_.timing_) {
            return;
        }
        const SetupEntry& setup = Current();
        if (setup.CDelay != 0 && setup.CDelaySecs > account_.carrierDelayCount_) {
            ++account_.carrierDelayCount_;
            return;
        }
        CarrierStart();
        return;
    }
    account_.timing_ = false;
    if (account_.carrierStarted_) {
        CarrierStop();
    }
}

void TickEngine::SampleTick() {
    account_.tickNow_ = services_.clock.Milliseconds();
    if (account_.tickNow_ < account_.tickMark_) {
        // The counter wrapped since the last fold; book the interval before it grows further.
        if (Current().PrimeEnable != 0) {
            AccruePrimeTime();
        }
        Fold();
    }
    account_.tickPrev_ = account_.tickNow_;
}

void TickEngine::WatchLaunch() {
    const ProcessWatch& watch = account_.watch_;
    if (watch.state == WatchState::Launched && services_.processes.ProcessExists(watch.pid)) {
        LaunchStart();
        return;
    }
    if (watch.state == WatchState::Running && !services_.processes.ProcessExists(watch.pid)) {
        LaunchStop();
    }
}

void TickEngine::Fold() {
    const uint32_t elapsed = account_.Elapsed();
    SetupEntry& setup = Current();
    setup.TotalTime = SaturatingAdd(setup.TotalTime, elapsed);
    if (setup.PrimeEnable != 0) {
        // Prime time can only be part of the time folded; an empty interval books none, even
        // though the prime test marks it with one tenth.
        setup.PrimeData =
            SaturatingAdd(setup.PrimeData, std::min<int64_t>(account_.pendingPrime_, elapsed));
    }
    account_.sessionTime_ = SaturatingAdd(account_.sessionTime_, elapsed);
    setup.TodayTime = SaturatingAdd(setup.TodayTime, elapsed);
    account_.pendingPrime_ = 0;
    // The part of a tenth not yet folded stays in the interval, so folding loses nothing.
    account_.tickMark_ += elapsed * 100U;
}

void TickEngine::RoundUpSession() {
    const int64_t unitSeconds = Current().RoundupSec;
    // A negative unit, only possible by editing the file, rounds nothing.
    if (unitSeconds > 0) {
        const int64_t unitMs = unitSeconds * 1000;
        // Wide enough for sessions past the 24.8 days that 32-bit milliseconds hold.
        const int64_t sessionMs = static_cast<int64_t>(account_.sessionTime_) * 100 +
                                  static_cast<uint32_t>(account_.tickNow_ - account_.tickMark_);
        const int64_t remainder = sessionMs % unitMs;
        if (remainder > 0) {
            account_.tickMark_ -= static_cast<uint32_t>(unitMs - remainder);
        }
    }
    // Without rounding too: the last partial tick is prime time when the session is.
    if (Current().PrimeEnable != 0) {
        AccruePrimeTime();
    }
}

bool TickEngine::AccruePrimeTime() {
    if (!account_.InPrimeTime()) {
        return false;
    }
    if (account_.pendingPrime_ == 0) {
        // What came before is booked as non-prime; the new interval is all prime.
        Fold();
    }
    const uint32_t elapsed = account_.Elapsed();
    account_.pendingPrime_ = elapsed == 0 ? 1 : static_cast<int32_t>(elapsed);
    return true;
}

void TickEngine::CheckPrimeTime() {
    PrimeTest();
    services_.view.PrimeTimeChecked();
}

void TickEngine::PrimeTest() {
    DayCheck();
    if (Current().PrimeEnable != 0) {
        AccruePrimeTime();
    }
}

bool TickEngine::CheckWarnings() {
    const SetupEntry& setup = Current();
    if (setup.WarnEnable == 0) {
        return false;
    }
    // In order, stopping at the first reached; the prime test may fold, so each value is
    // taken live after the tests before it.
    const bool reached =
        WarningReached(setup.WarnTtlData, account_.LiveTotal()) ||
        (setup.PrimeEnable != 0 && AccruePrimeTime() &&
         WarningReached(setup.WarnPrimeData, SaturatingAdd(setup.PrimeData, account_.Elapsed()))) ||
        WarningReached(setup.WarnSessData, account_.LiveSession()) ||
        WarningReached(setup.WarnTodayData, account_.LiveToday());
    account_.warningActive_ = reached;
    if (!reached) {
        return false;
    }
    const uint32_t elapsed = account_.Elapsed();
    if (account_.timing_ && settings_.EnabWarnSnd != 0 && elapsed > account_.nextWarnAt_) {
        services_.sounds.PlayFile(settings_.WavFile);
        account_.nextWarnAt_ = elapsed + static_cast<uint32_t>(settings_.WarnInt) * 600U;
    }
    return true;
}

void TickEngine::SetupChanged(int index) {
    setups_.SetCurrentSetup(index);
    account_.sessionTime_ = 0;
    // The new setup's warnings are checked at the next tick.
    account_.warningActive_ = false;
    account_.nextWarnAt_ = 0;
    const IndicatorReading reading = IndicatorInputs();
    services_.recorder.SetupChanged();
    services_.view.SetupChanged(SetupChange::Switched, reading);
}

void TickEngine::SetupEdited(int32_t sessionTime) {
    account_.sessionTime_ = sessionTime;
    const IndicatorReading reading = IndicatorInputs();
    // The edited warnings count at once, for the colour and the icon alike.
    CheckWarnings();
    account_.nextWarnAt_ = 0;
    services_.recorder.SetupChanged();
    services_.view.SetupChanged(SetupChange::Edited, reading);
}

void TickEngine::ReadIndicators() {
    services_.view.IndicatorsRead(IndicatorInputs());
}

IndicatorReading TickEngine::IndicatorInputs() {
    const bool manual = settings_.IsManual();
    IndicatorReading reading{.carrier = !manual && CarrierNow(), .connected = false};
    if (Current().PrimeEnable == 0) {
        // With no prime time the right display cannot show it.
        if (manual) {
            model_.ShowTotalWithoutPrimeTime();
        }
    } else {
        PrimeTest();
    }
    reading.connected = HasConnection();
    return reading;
}

}  // namespace dialtally
