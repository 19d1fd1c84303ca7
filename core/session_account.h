#pragma once

#include <cstdint>

#include "core/counter.h"
#include "core/setup_table.h"

namespace dialtally {

// What the watch of a launched program is doing. The numbers are those of the design's
// watch record; nothing stores them.
enum class WatchState {
    Idle = 0,
    Armed = 1,     // the next successful launch is to be watched
    Launched = 2,  // a process is recorded and the tick waits to see it
    Running = 3,   // the tick has seen the process and times it
};

struct ProcessWatch {
    WatchState state = WatchState::Idle;
    int64_t pid = 0;
};

// What the main window's icon, and the tray icon, show.
enum class IconKind { Plain = 0, PrimeOff = 1, PrimeOn = 2, Warning = 3 };

// The accounting of the running session and the current setup's live values. Only the tick
// engine changes it; everyone else holds it const and reads. Every read here is free of side
// effects: nothing samples the clock or folds.
class SessionAccount {
  public:
    explicit SessionAccount(const SetupTable& setups) : setups_(setups) {}

    const SetupEntry& Current() const { return setups_.Current(); }

    int32_t SessionTime() const { return sessionTime_; }
    uint32_t TickNow() const { return tickNow_; }
    uint32_t TickMark() const { return tickMark_; }
    int32_t PendingPrime() const { return pendingPrime_; }
    bool Timing() const { return timing_; }
    bool TimerArmed() const { return timerArmed_; }
    bool CarrierStarted() const { return carrierStarted_; }
    int16_t CarrierDelayCount() const { return carrierDelayCount_; }
    uint32_t NextWarnAt() const { return nextWarnAt_; }
    bool WarningActive() const { return warningActive_; }
    int32_t TimeOfDay() const { return timeOfDay_; }  // tenths since local midnight
    int WeekDay() const { return weekDay_; }          // 0 = Sunday
    const ProcessWatch& Watch() const { return watch_; }

    // Elapsed tenths of the unfolded interval, from the last fold to the latest tick.
    uint32_t Elapsed() const { return (tickNow_ - tickMark_) / 100U; }
    int32_t LiveTotal() const;
    int32_t LiveToday() const;
    int32_t LiveSession() const;
    // As the engine's prime test would book it at this moment.
    int32_t LivePrime() const;
    int32_t Live(Counter counter) const;

    // Whether the current setup's prime window holds the time of the last day check.
    bool InPrimeTime() const;
    IconKind WantedIconKind() const;

  private:
    friend class TickEngine;

    const SetupTable& setups_;
    int32_t sessionTime_ = 0;   // tenths already folded in
    uint32_t tickNow_ = 0;      // millisecond counter at the latest tick
    uint32_t tickMark_ = 0;     // millisecond counter at the last fold
    int32_t pendingPrime_ = 0;  // prime tenths of the unfolded interval
    bool timing_ = false;
    bool timerArmed_ = false;
    int16_t carrierDelayCount_ = 1;
    uint32_t tickPrev_ = 0;
    bool carrierStarted_ = false;
    uint32_t nextWarnAt_ = 0;  // elapsed tenths from which the next warning sound may play
    bool warningActive_ = false;
    int32_t timeOfDay_ = 0;
    int weekDay_ = 0;
    ProcessWatch watch_;
};

}  // namespace dialtally
