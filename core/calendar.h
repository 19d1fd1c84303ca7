#pragma once

#include <cstdint>

namespace dialtally {

// The DayNumber of a date given the way mktime takes it: month 12 is January of the next
// year, day 0 the last day of the month before, a day past the month's end runs on.
int32_t NormalizedDayNumber(int yearsSince1900, int month, int64_t mday);

// The DayNumber of the day `days` after the given date.
int32_t DayNumberAfter(int yearsSince1900, int month, int mday, int64_t days);

}  // namespace dialtally
