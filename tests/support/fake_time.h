#pragma once

#include <chrono>
#include <cstdint>

#include "platform/milli_clock.h"
#include "platform/wall_clock.h"

namespace dialtally::testing {

// A millisecond counter and a local wall clock that a test moves forward together.
class FakeTime final : public MilliClock, public WallClock {
  public:
    // The wall clock at the given local date and time (month 1 = January).
    void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        using namespace std::chrono;
        const sys_days date = std::chrono::year{year} / month / day;
        wallMs_ =
            (date.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second) *
            1000;
    }
    void Advance(int64_t ms) {
        counter_ += static_cast<uint32_t>(ms);
        wallMs_ += ms;
    }
    void SetCounter(uint32_t counter) { counter_ = counter; }

    uint32_t Milliseconds() override { return counter_; }
    LocalTime LocalNow() override {
        using namespace std::chrono;
        const int64_t seconds = FloorDiv(wallMs_, 1000);
        const int64_t days = FloorDiv(seconds, 86400);
        const int64_t secondOfDay = seconds - days * 86400;
        const sys_days date{std::chrono::days{days}};
        const year_month_day ymd{date};
        const sys_days jan1 = ymd.year() / January / 1;
        LocalTime t;
        t.year = static_cast<int>(ymd.year()) - 1900;
        t.month = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
        t.mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
        t.yday = static_cast<int>((date - jan1).count());
        t.wday = static_cast<int>(weekday{date}.c_encoding());
        t.hour = static_cast<int>(secondOfDay / 3600);
        t.minute = static_cast<int>(secondOfDay % 3600 / 60);
        t.second = static_cast<int>(secondOfDay % 60);
        return t;
    }

  private:
    static int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

    uint32_t counter_ = 1000;
    int64_t wallMs_ = 0;
};

}  // namespace dialtally::testing
