// The day rollover, the scheduled resets and the Reset Timers command.
#include "core/duration.h"
#include "core/reset_schedule.h"
#include "core/tick_engine.h"

namespace dialtally {

void TickEngine::DayCheck() {
    const LocalTime now = services_.wallClock.LocalNow();
    state_.WeekDay = now.wday;
    state_.TimeOfDay = (now.hour * 3600 + now.minute * 60 + now.second) * 10;
    const int32_t today = DayNumber(now.year, now.yday);
    SetupEntry& setup = Current();

    if (today != setup.TodayDOY) {
        setup.TodayDOY = today;
        Fold();
        if (state_.SessionTime > 0) {
            // The rounded-up session is booked to the day it belongs to before it ends.
            RoundUpSession();
            Fold();
            services_.recorder.RecordSessionEnd();
            state_.SessionTime = 0;
        }
        setup.TodayTime = setup.TodayReset;
        setup.CallsToday = setup.CTReset;
        services_.view.ShowCallCounts();
        if (settings_.SessMode == 0) {
            services_.view.RefreshDisplay(DisplaySide::Left);
        }
    }

    if (const auto nextResetDay = DueReset(setup, now, today)) {
        setup.ResetDay = *nextResetDay;
        Fold();
        if (state_.SessionTime > 0) {
            // Booked before the counters are set back, so none of it leaks into the new period.
            RoundUpSession();
            Fold();
            services_.recorder.RecordSessionEnd();
        }
        services_.recorder.RecordReset();
        setup.TotalTime = setup.TotalReset;
        setup.PrimeData = setup.PrimeReset;
        setup.TotalCalls = setup.CallsReset;
        RefreshBoth();
    }
}

void TickEngine::ResetTimersCommand() {
    SetupEntry& setup = Current();
    const auto choice = services_.view.AskResetTimers(setup.PrimeEnable != 0);
    if (!choice) {
        return;
    }
    if (choice->session || choice->today || choice->total || choice->prime) {
        Fold();
        services_.recorder.RecordReset();
    }
    if (choice->session) {
        state_.SessionTime = setup.SessReset;
    }
    if (choice->today) {
        setup.TodayTime = setup.TodayReset;
    }
    if (choice->prime) {
        setup.PrimeData = setup.PrimeReset;
        state_.PendingPrime = 0;
    }
    if (choice->total) {
        setup.TotalTime = setup.TotalReset;
    }
    if (choice->totalCalls) {
        setup.TotalCalls = setup.CallsReset;
        services_.view.ShowCallCounts();
    }
    if (choice->callsToday) {
        setup.CallsToday = 0;
        services_.view.ShowCallCounts();
    }
    RefreshBoth();
    UpdatePrimeLamp();
}

}  // namespace dialtally
