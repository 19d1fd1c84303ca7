#include "core/prime_window.h"

namespace dialtally {

bool InPrimeWindow(const SetupEntry& setup, int weekDay, int32_t timeOfDay) {
    if (setup.PrimeEnable == 0 || weekDay < 0 || weekDay >= kDaysPerWeek) {
        return false;
    }
    if ((setup.PrimeDays & (1U << weekDay)) == 0) {
        return false;
    }
    const int32_t start = setup.PrimeStart[static_cast<size_t>(weekDay)];
    const int32_t end = setup.PrimeEnd[static_cast<size_t>(weekDay)];
    if (end < start) {
        return timeOfDay >= start || timeOfDay < end;
    }
    return start < timeOfDay && timeOfDay <= end;
}

}  // namespace dialtally
