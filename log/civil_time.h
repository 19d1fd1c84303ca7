#pragma once

#include <cstdint>
#include <optional>

#include "platform/wall_clock.h"

namespace dialtally {

// Local dates and times counted on one scale as if they were UTC: no time zone and no summer
// time, so that a difference of two is the difference a calendar and a clock show.
int64_t CivilSeconds(const LocalTime& time);
// The date and time of a count, with its day of the year and weekday.
LocalTime CivilTime(int64_t seconds);
// Days since 1 January 1970 of the date.
int64_t CivilDay(const LocalTime& time);

// The date of a year (since 1900), month (0 = January) and day of the month, with its day of
// the year and weekday; nullopt when there is no such day.
std::optional<LocalTime> CalendarDate(int yearsSince1900, int month, int mday);

inline constexpr int64_t kSecondsPerDay = 86400;

}  // namespace dialtally
