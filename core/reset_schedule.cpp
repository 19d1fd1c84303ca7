#include "core/reset_schedule.h"

#include "core/calendar.h"

namespace dialtally {

namespace {

// The next reset is never today or earlier: day 0 of next month is the last day of this one,
// which is today when the reset falls on a month's last day, and hand-edited values can name
// days in the past; either would reset on every tick.
int32_t AfterToday(int32_t next, int32_t today, int32_t retry) {
    if (next > today) {
        return next;
    }
    return retry > today ? retry : today + 1;
}

int32_t NextWeekly(const SetupEntry& setup, const LocalTime& now, int32_t today) {
    const int64_t days = static_cast<int64_t>(setup.ResetData) - now.wday + kDaysPerWeek;
    return AfterToday(DayNumberAfter(now.year, now.month, now.mday, days), today,
                      DayNumberAfter(now.year, now.month, now.mday, days + kDaysPerWeek));
}

int32_t NextMonthly(const SetupEntry& setup, const LocalTime& now, int32_t today) {
    return AfterToday(NormalizedDayNumber(now.year, now.month + 1, setup.ResetData), today,
                      NormalizedDayNumber(now.year, now.month + 2, setup.ResetData));
}

}  // namespace

std::optional<int32_t> DueReset(const SetupEntry& setup, const LocalTime& now, int32_t today) {
    switch (static_cast<ResetSchedule>(setup.ResetMode)) {
        case ResetSchedule::Daily:
            if (now.hour * 60 + now.minute >= setup.ResetData && setup.ResetDay != today) {
                return today;
            }
            return std::nullopt;
        case ResetSchedule::Weekly:
            if (today >= setup.ResetDay) {
                return NextWeekly(setup, now, today);
            }
            return std::nullopt;
        case ResetSchedule::Monthly:
            if (now.mday >= setup.ResetData && today >= setup.ResetDay) {
                return NextMonthly(setup, now, today);
            }
            return std::nullopt;
        case ResetSchedule::None:
            break;
    }
    return std::nullopt;
}

}  // namespace dialtally
