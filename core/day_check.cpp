// The day rollover, the scheduled resets and the Reset Timers command.
#include "core/duration.h"
#include "core/reset_schedule.h"
#include "core/tick_engine.h"

namespace dialtally {

void TickEngine::DayCheck() {
    const LocalTime now = services_.wallClock.LocalNow();
    account_.weekDay_ = now.wday;
    account_.timeOfDay_ = (now.hour * 3600 + now.minute * 60 + now.second) * 10;
    const int32_t today = DayNumber(now.year, now.yday);
    SetupEntry& setup = Current();

    if (today != setup.TodayDOY) {
        setup.TodayDOY = today;
        Fold();
        if (account_.sessionTime_ > 0) {
            // The rounded-up session is booked to the day it belongs to before it ends.
            RoundUpSession();
            Fold();
            services_.recorder.RecordSessionEnd();
            account_.sessionTime_ = 0;
        }
        setup.TodayTime = setup.TodayReset;
        setup.CallsToday = setup.CTReset;
        services_.view.CallCountsChanged();
        services_.view.CountersChanged();
    }

    if (const auto nextResetDay = DueReset(setup, now, today)) {
        setup.ResetDay = *nextResetDay;
        Fold();
        if (account_.sessionTime_ > 0) {
            // Booked before the counters are set back, so none of it leaks into the new period.
            RoundUpSession();
            Fold();
            services_.recorder.RecordSessionEnd();
        }
        services_.recorder.RecordReset();
        setup.TotalTime = setup.TotalReset;
        setup.PrimeData = setup.PrimeReset;
        setup.TotalCalls = setup.CallsReset;
        services_.view.CountersChanged();
    }
}

void TickEngine::ResetTimers(const ResetChoice& choice) {
    SetupEntry& setup = Current();
    if (choice.session || choice.today || choice.total || choice.prime) {
        Fold();
        services_.recorder.RecordReset();
    }
    if (choice.session) {
        account_.sessionTime_ = setup.SessReset;
    }
    if (choice.today) {
        setup.TodayTime = setup.TodayReset;
    }
    if (choice.prime) {
        setup.PrimeData = setup.PrimeReset;
        account_.pendingPrime_ = 0;
    }
    if (choice.total) {
        setup.TotalTime = setup.TotalReset;
    }
    if (choice.totalCalls) {
        setup.TotalCalls = setup.CallsReset;
        services_.view.CallCountsChanged();
    }
    if (choice.callsToday) {
        setup.CallsToday = 0;
        services_.view.CallCountsChanged();
    }
    CheckWarnings();
    services_.view.CountersChanged();
    CheckPrimeTime();
}

}  // namespace dialtally
