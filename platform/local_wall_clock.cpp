#include "platform/local_wall_clock.h"

#include <ctime>

namespace dialtally {

LocalTime LocalWallClock::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    LocalTime t;
    t.year = tm.tm_year;
    t.month = tm.tm_mon;
    t.mday = tm.tm_mday;
    t.yday = tm.tm_yday;
    t.wday = tm.tm_wday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    return t;
}

}  // namespace dialtally
