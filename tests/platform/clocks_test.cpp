/*
 * Checks the two clocks against the system's own time calls. The monotonic reading is taken
 * between two readings of CLOCK_MONOTONIC and must lie between them. The wall clock is read under
 * two time zones, each set through TZ by a guard that puts the old value back, and the two results
 * must lie nine hours apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/qt/local_wall_clock.h"
#include "platform/qt/monotonic_clock.h"

namespace dialtally {
namespace {

TEST(MonotonicClock, IsTheSystemsMonotonicMillisecondsCutTo32Bits) {
    MonotonicClock clock;
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    const uint32_t reading = clock.Milliseconds();
    timespec after{};
    clock_gettime(CLOCK_MONOTONIC, &after);
    const auto low32 = [](const timespec& t) {
        return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
    };
    // Unsigned differences stay right when the 32 bits wrap: from 4294967290 to 5 is 11.
    EXPECT_LE(static_cast<uint32_t>(reading - low32(before)),
              static_cast<uint32_t>(low32(after) - low32(before)));
}

// Sets TZ for the test's lifetime.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
            hadOld_ = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        hadOld_ ? setenv("TZ", old_.c_str(), 1) : unsetenv("TZ");
        tzset();
    }

  private:
    std::string old_;
    bool hadOld_ = false;
};

TEST(LocalWallClock, FollowsTheTimeZoneOfTZ) {
    LocalWallClock clock;
    LocalTime utc, tokyo;
    std::time_t start = 0, end = 0;
    do {
        start = std::time(nullptr);
        {
            TimeZone zone("UTC");
            utc = clock.LocalNow();
        }
        {
            // In TZ the sign counts west of UTC, so -9 is nine hours ahead.
            TimeZone zone("JST-9");
            tokyo = clock.LocalNow();
        }
        end = std::time(nullptr);
    } while (start != end);  // both read within one second
    EXPECT_EQ((utc.hour + 9) % 24, tokyo.hour);
    EXPECT_EQ(utc.minute, tokyo.minute);
    const bool nextDay = utc.hour + 9 >= 24;
    EXPECT_EQ((utc.wday + (nextDay ? 1 : 0)) % 7, tokyo.wday);
}

}  // namespace
}  // namespace dialtally
