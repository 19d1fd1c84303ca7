#include "core/calendar.h"

#include <algorithm>
#include <cstdint>

#include "core/duration.h"

namespace dialtally {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t YearOfDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t month = mp + (mp < 10 ? 3 : -9);
    return yoe + era * 400 + (month <= 2 ? 1 : 0);
}

int32_t DayNumberOfDays(int64_t days) {
    const int64_t year = YearOfDays(days);
    const int64_t yday = days - DaysFromCivil(year, 1, 1);
    // Kept in range for the far-off dates of hand-edited values.
    return static_cast<int32_t>(
        std::clamp<int64_t>(WideDayNumber(year - 1900, yday), INT32_MIN, INT32_MAX));
}

int64_t DaysOf(int yearsSince1900, int month, int64_t mday) {
    int64_t year = 1900 + static_cast<int64_t>(yearsSince1900) + month / 12;
    int64_t m = month % 12;
    if (m < 0) {
        m += 12;
        --year;
    }
    return DaysFromCivil(year, m + 1, 1) + mday - 1;
}

}  // namespace

int32_t NormalizedDayNumber(int yearsSince1900, int month, int64_t mday) {
    return DayNumberOfDays(DaysOf(yearsSince1900, month, mday));
}

int32_t DayNumberAfter(int yearsSince1900, int month, int mday, int64_t days) {
    return DayNumberOfDays(DaysOf(yearsSince1900, month, mday) + days);
}

}  // namespace dialtally
