#include "log/civil_time.h"

#include <ctime>

namespace dialtally {

int64_t CivilSeconds(const LocalTime& time) {
    std::tm tm = TmOf(time);
    return static_cast<int64_t>(::timegm(&tm));
}

LocalTime CivilTime(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    return LocalTimeOf(tm);
}

int64_t CivilDay(const LocalTime& time) {
    const int64_t seconds = CivilSeconds(time);
    return (seconds >= 0 ? seconds : seconds - (kSecondsPerDay - 1)) / kSecondsPerDay;
}

std::optional<LocalTime> CalendarDate(int yearsSince1900, int month, int mday) {
    if (month < 0 || month > 11 || mday < 1 || mday > 31) {
        return std::nullopt;
    }
    LocalTime date;
    date.year = yearsSince1900;
    date.month = month;
    date.mday = mday;
    // timegm runs a day past the month's end on into the next month.
    const LocalTime normal = CivilTime(CivilSeconds(date));
    if (normal.month != month || normal.mday != mday) {
        return std::nullopt;
    }
    return normal;
}

}  // namespace dialtally
