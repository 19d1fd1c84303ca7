#pragma once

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

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual LocalTime LocalNow() = 0;
};

}  // namespace dialtally
