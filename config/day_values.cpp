#include "config/day_values.h"

#include "core/duration.h"

namespace dialtally {

int32_t DayValueFromFile(int32_t stored, const LocalTime& today) {
    if (stored >= 400) {
        return stored;
    }
    const int year = (stored == 365 || stored < 31) ? today.year + 1 : today.year;
    return DayNumber(year, stored);
}

int32_t ResetDayFromFile(int32_t stored, const LocalTime& today) {
    return stored == 0 ? 0 : DayValueFromFile(stored, today);
}

}  // namespace dialtally
