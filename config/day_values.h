#pragma once

#include <cstdint>

#include "platform/wall_clock.h"

namespace dialtally {

// Older files stored day fields as a day of the year; a value below 400 is one and becomes a
// DayNumber: of next year when it is 365 or below 31, of this year otherwise.
int32_t DayValueFromFile(int32_t stored, const LocalTime& today);

// The same for ResetDay, except that 0 stays 0: a reset day never set, which makes a weekly
// reset due at the next check rather than a year from now.
int32_t ResetDayFromFile(int32_t stored, const LocalTime& today);

}  // namespace dialtally
