#pragma once

#include <ctime>

namespace dialtally {

// A broken-down local time, fields as the C library's struct tm has them.
struct LocalTime {
    int year = 0;   // years since 1900
    int month = 0;  // 0 = January
    int mday = 1;
    int yday = 0;  // 0 = January 1
    int wday = 0;  // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The fields of a C library broken-down time.
inline LocalTime LocalTimeOf(const std::tm& tm) {
    LocalTime time;
    time.year = tm.tm_year;
    time.month = tm.tm_mon;
    time.mday = tm.tm_mday;
    time.yday = tm.tm_yday;
    time.wday = tm.tm_wday;
    time.hour = tm.tm_hour;
    time.minute = tm.tm_min;
    time.second = tm.tm_sec;
    return time;
}

// The fields as the C library takes them (mktime, timegm); the day of the year and the
// weekday are left for it to work out.
inline std::tm TmOf(const LocalTime& time) {
    std::tm tm{};
    tm.tm_year = time.year;
    tm.tm_mon = time.month;
    tm.tm_mday = time.mday;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    return tm;
}

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual LocalTime LocalNow() = 0;
};

}  // namespace dialtally
