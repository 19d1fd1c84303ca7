/*
 * Converts the system's current time to local calendar fields for the caller.
 */
#include "platform/qt/local_wall_clock.h"

#include <ctime>

namespace dialtally {

LocalTime LocalWallClock::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return LocalTimeOf(tm);
}

}  // namespace dialtally
