#include <gtest/gtest.h>

#include "core/duration.h"
#include "core/reset_text.h"
#include "tests/support/fake_time.h"

namespace dialtally {
namespace {

LocalTime Day(int year, int month, int mday) {
    testing::FakeTime time;
    time.Set(year, month, mday, 12);
    return time.LocalNow();
}

TEST(ResetText, ShownByMode) {
    const struct {
        int32_t mode;
        int32_t data;
        const char* text;
    } cases[] = {
        {0, 510, ""},        {1, 510, " 08:30"}, {1, 0, " 00:00"},   {1, 1439, " 23:59"},
        {2, 0, "Sunday"},    {2, 4, "Thursday"}, {2, 6, "Saturday"}, {2, 7, "UNKNOWN!"},
        {2, -1, "UNKNOWN!"}, {3, 15, "15"},      {-1, 31, "31"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResetTextOf(c.mode, c.data), c.text) << c.mode << " " << c.data;
    }
}

TEST(ResetText, ReadByModeWithTheFirstResetDay) {
    // Thursday, 24 December 2026.
    const LocalTime thursday = Day(2026, 12, 24);
    const int32_t unchanged = 12345;
    const struct {
        int32_t mode;
        const char* text;
        int32_t data;
        int32_t day;
    } cases[] = {
        {0, "8:30", 0, unchanged},
        {1, " 08:30", 510, unchanged},
        {1, "8:30:00", 510, unchanged},
        {1, "8", 488, unchanged},
        {1, "", 0, unchanged},
        {2, "thu", 4, DayNumber(126, 364)},
        {2, "Tuesday", 2, DayNumber(126, 362)},
        {2, "sunday", 0, DayNumber(126, 360)},
        {2, "Sat", 6, DayNumber(127, 1)},
        {2, "Xmas", 8, DayNumber(127, 3)},
        {3, " 15th", 15, DayNumber(127, 14)},
        {3, "abc", 0, DayNumber(126, 364)},
        {-1, "thu", 99, unchanged},
    };
    for (const auto& c : cases) {
        SetupEntry setup;
        setup.ResetData = 99;
        setup.ResetDay = unchanged;
        ApplyResetText(c.mode, c.text, thursday, setup);
        EXPECT_EQ(setup.ResetData, c.data) << c.mode << " '" << c.text << "'";
        EXPECT_EQ(setup.ResetDay, c.day) << c.mode << " '" << c.text << "'";
    }
}

TEST(ResetText, MonthlyDayRunsOnPastAShortMonth) {
    // In August the next month is September, whose day 31 is the first of October.
    SetupEntry setup;
    ApplyResetText(3, "31", Day(2026, 8, 10), setup);
    EXPECT_EQ(setup.ResetData, 31);
    EXPECT_EQ(setup.ResetDay, DayNumber(126, 273));
}

}  // namespace
}  // namespace dialtally
