#include <gtest/gtest.h>

#include "core/duration.h"
#include "core/prime_window.h"
#include "core/reset_schedule.h"
#include "tests/support/fake_time.h"

namespace dialtally {
namespace {

int32_t Tod(int h, int m, int s) {
    return (h * 3600 + m * 60 + s) * 10;
}

SetupEntry PrimeSetup(int32_t start, int32_t end, uint32_t days = 0x7F) {
    SetupEntry setup;
    setup.PrimeEnable = 1;
    setup.PrimeDays = days;
    setup.PrimeStart.fill(start);
    setup.PrimeEnd.fill(end);
    return setup;
}

TEST(PrimeWindow, BoundsOfDaytimeAndOvernightWindows) {
    const SetupEntry day = PrimeSetup(Tod(8, 0, 0), Tod(18, 0, 0));
    const SetupEntry night = PrimeSetup(Tod(22, 0, 0), Tod(6, 0, 0));
    const SetupEntry fresh = PrimeSetup(0, kTenthsPerDay);
    const SetupEntry empty = PrimeSetup(Tod(9, 0, 0), Tod(9, 0, 0));
    const struct {
        const SetupEntry* setup;
        int32_t time;
        bool prime;
    } cases[] = {
        {&day, Tod(7, 59, 59), false},
        {&day, Tod(8, 0, 0), false},
        {&day, Tod(8, 0, 1), true},
        {&day, Tod(18, 0, 0), true},
        {&day, Tod(18, 0, 1), false},
        {&night, Tod(22, 0, 0), true},
        {&night, Tod(23, 30, 0), true},
        {&night, Tod(5, 59, 59), true},
        {&night, Tod(6, 0, 0), false},
        {&night, Tod(12, 0, 0), false},
        {&fresh, 0, false},
        {&fresh, 10, true},
        {&fresh, Tod(23, 59, 59), true},
        {&empty, Tod(9, 0, 0), false},
        {&empty, Tod(12, 0, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatDuration(c.time));
        EXPECT_EQ(InPrimeWindow(*c.setup, 3, c.time), c.prime);
    }
}

TEST(PrimeWindow, OnlyOnEnabledWeekdaysOfEnabledSetups) {
    SetupEntry setup = PrimeSetup(0, kTenthsPerDay, 1U << 2);  // Tuesdays
    EXPECT_TRUE(InPrimeWindow(setup, 2, Tod(12, 0, 0)));
    EXPECT_FALSE(InPrimeWindow(setup, 3, Tod(12, 0, 0)));
    setup.PrimeDays = 0;
    EXPECT_FALSE(InPrimeWindow(setup, 2, Tod(12, 0, 0)));
    setup.PrimeDays = 0x7F;
    setup.PrimeEnable = 0;
    EXPECT_FALSE(InPrimeWindow(setup, 2, Tod(12, 0, 0)));
}

// Walks a schedule through the days, resetting wherever it falls due, and lists the dates.
std::vector<std::string> ResetDates(SetupEntry setup, int year, int month, int day, int days,
                                    int hour = 12) {
    testing::FakeTime time;
    time.Set(year, month, day, hour, 0, 0);
    std::vector<std::string> dates;
    for (int i = 0; i < days; ++i) {
        const LocalTime now = time.LocalNow();
        const int32_t today = DayNumber(now.year, now.yday);
        if (const auto next = DueReset(setup, now, today)) {
            setup.ResetDay = *next;
            dates.push_back(std::to_string(now.month + 1) + "/" + std::to_string(now.mday));
            // Due once per day at the most, however often it is asked.
            EXPECT_FALSE(DueReset(setup, now, today)) << dates.back();
        }
        time.Advance(86400000);
    }
    return dates;
}

SetupEntry Schedule(ResetSchedule mode, int32_t data, int32_t resetDay = 0) {
    SetupEntry setup;
    setup.ResetMode = static_cast<int32_t>(mode);
    setup.ResetData = data;
    setup.ResetDay = resetDay;
    return setup;
}

TEST(ResetSchedule, DailyAtItsMinuteOncePerDay) {
    testing::FakeTime time;
    SetupEntry setup = Schedule(ResetSchedule::Daily, 150);  // 02:30
    time.Set(2026, 12, 22, 2, 29, 59);
    LocalTime now = time.LocalNow();
    const int32_t today = DayNumber(now.year, now.yday);
    EXPECT_FALSE(DueReset(setup, now, today));
    time.Advance(1000);
    now = time.LocalNow();
    ASSERT_EQ(DueReset(setup, now, today), today);
    setup.ResetDay = today;
    time.Advance(3600000);
    EXPECT_FALSE(DueReset(setup, time.LocalNow(), today));
    time.Advance(86400000);
    now = time.LocalNow();
    EXPECT_EQ(DueReset(setup, now, today + 1), today + 1);
}

TEST(ResetSchedule, DailyMissedWhileNotRunningHappensAtTheNextCheck) {
    testing::FakeTime time;
    time.Set(2026, 12, 25, 10, 0, 0);
    const LocalTime now = time.LocalNow();
    const int32_t today = DayNumber(now.year, now.yday);
    EXPECT_EQ(DueReset(Schedule(ResetSchedule::Daily, 150, today - 3), now, today), today);
}

TEST(ResetSchedule, WeeklyOnMondayWhereverItIsFirstChecked) {
    // 2026-12-21 is a Monday, 12-23 a Wednesday, 12-27 a Sunday.
    EXPECT_EQ(ResetDates(Schedule(ResetSchedule::Weekly, 1), 2026, 12, 21, 15),
              (std::vector<std::string>{"12/21", "12/28", "1/4"}));
    EXPECT_EQ(ResetDates(Schedule(ResetSchedule::Weekly, 1), 2026, 12, 23, 13),
              (std::vector<std::string>{"12/23", "12/28", "1/4"}));
    EXPECT_EQ(ResetDates(Schedule(ResetSchedule::Weekly, 1), 2026, 12, 27, 9),
              (std::vector<std::string>{"12/27", "1/4"}));
}

TEST(ResetSchedule, MonthlyOnThe31stWaitsForMonthsThatHaveOne) {
    EXPECT_EQ(ResetDates(Schedule(ResetSchedule::Monthly, 31), 2027, 1, 1, 160),
              (std::vector<std::string>{"1/31", "3/31", "5/31"}));
}

TEST(ResetSchedule, MonthlyOnDayZeroFallsOnEveryMonthsLastDayOnce) {
    EXPECT_EQ(ResetDates(Schedule(ResetSchedule::Monthly, 0), 2027, 1, 5, 90),
              (std::vector<std::string>{"1/5", "1/31", "2/28", "3/31"}));
}

TEST(ResetSchedule, HandEditedValuesNeverResetTwiceADay) {
    // ResetDates itself checks that no reset is due twice on one day.
    EXPECT_FALSE(ResetDates(Schedule(ResetSchedule::Weekly, -9), 2027, 1, 1, 30).empty());
    EXPECT_FALSE(ResetDates(Schedule(ResetSchedule::Monthly, -40), 2027, 1, 1, 30).empty());
    EXPECT_TRUE(ResetDates(Schedule(ResetSchedule::None, 5), 2027, 1, 1, 40).empty());
    EXPECT_TRUE(ResetDates(Schedule(static_cast<ResetSchedule>(9), 5), 2027, 1, 1, 40).empty());
}

}  // namespace
}  // namespace dialtally
