// Prime-time accrual, the day rollover and the resets, through the engine on fake clocks.
#include <gtest/gtest.h>

#include "core/duration.h"
#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

using testing::EngineRig;

constexpr int32_t kHour = 36000;

void UsePrimeWindow(EngineRig& rig, int startHour, int endHour) {
    rig.Setup().PrimeEnable = 1;
    rig.Setup().PrimeDays = 0x7F;
    rig.Setup().PrimeStart.fill(startHour * kHour);
    rig.Setup().PrimeEnd.fill(endHour * kHour);
}

TEST(PrimeTime, AccruesOnlyInsideTheWindow) {
    const struct {
        int fromHour;
        int32_t prime;
    } cases[] = {{7, kHour}, {17, kHour}, {19, 0}, {9, 2 * kHour}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromHour);
        EngineRig rig;
        rig.time.Set(2026, 12, 22, c.fromHour, 0, 0);
        UsePrimeWindow(rig, 8, 18);
        rig.engine.DayCheck();
        rig.engine.StartStopCommand();
        rig.RunFor(2 * 3600);
        rig.Tick();
        rig.engine.StartStopCommand();
        EXPECT_NEAR(rig.Setup().TotalTime, 2 * kHour, 10);
        // The prime test sees whole seconds and the previous tick: give or take two ticks.
        EXPECT_NEAR(rig.Setup().PrimeData, c.prime, 20);
    }
}

TEST(PrimeTime, LivePrimeValueFollowsTheWindowBetweenFolds) {
    EngineRig rig;
    rig.time.Set(2026, 12, 22, 17, 59, 0);
    UsePrimeWindow(rig, 8, 18);
    rig.engine.StartStopCommand();
    rig.RunFor(50);
    EXPECT_NEAR(rig.account.LivePrime(), 500, 10);
    rig.RunFor(120);  // the window closes at 18:00:00
    EXPECT_NEAR(rig.account.LivePrime(), 600, 10);
    EXPECT_NEAR(rig.account.LiveTotal(), 1700, 10);
}

TEST(PrimeTime, LampAndIdlePrimeTestsBookNothing) {
    EngineRig rig;
    UsePrimeWindow(rig, 8, 18);
    rig.engine.CheckPrimeTime();
    EXPECT_EQ(rig.surface.LampOf(Lamp::Prime), true);
    for (int i = 0; i < 5; ++i) {
        rig.Tick();
    }
    rig.engine.Fold();
    EXPECT_EQ(rig.Setup().PrimeData, 0);
    rig.Setup().PrimeDays = 0;
    rig.engine.CheckPrimeTime();
    EXPECT_EQ(rig.surface.LampOf(Lamp::Prime), false);
}

TEST(PrimeTime, ASessionWhollyInsideTheWindowBooksPrimeEqualToTotal) {
    // With a rounding unit, the extra counts as prime too; without one, the last partial tick.
    const struct {
        int32_t roundupSec;
        int32_t booked;
    } cases[] = {{60, 1200}, {0, 610}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roundupSec);
        EngineRig rig;
        UsePrimeWindow(rig, 8, 18);
        rig.Setup().RoundupSec = c.roundupSec;
        rig.engine.StartStopCommand();
        rig.RunFor(61);
        rig.engine.StartStopCommand();
        EXPECT_EQ(rig.Setup().TotalTime, c.booked);
        EXPECT_EQ(rig.Setup().PrimeData, c.booked);
    }
}

TEST(DayRollover, SplitsARunningSessionAtMidnight) {
    EngineRig rig;
    rig.time.Set(2026, 12, 22, 23, 59, 0);
    rig.Setup().RoundupSec = 60;
    rig.Setup().TodayReset = 50;
    rig.Setup().CTReset = 3;
    rig.engine.DayCheck();
    rig.engine.StartStopCommand();
    int32_t recordedToday = 0;
    rig.recorder.onSessionEnd = [&] { recordedToday = rig.Setup().TodayTime; };
    rig.RunFor(90);  // 30 s into the new day
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_EQ(recordedToday, 50 + 600);  // 60 s before midnight, rounded to the minute
    EXPECT_TRUE(rig.State().Timing());
    EXPECT_EQ(rig.Setup().CallsToday, 3);
    EXPECT_NEAR(rig.account.LiveToday(), 50 + 300, 10);
    EXPECT_NEAR(rig.account.LiveSession(), 300, 10);
    EXPECT_NEAR(rig.account.LiveTotal(), 900, 10);
}

TEST(DayRollover, IdleProgramRollsTheDayWithoutASessionRecord) {
    EngineRig rig;
    rig.Setup().TodayDOY = 5;
    rig.Setup().TodayTime = 12345;
    rig.settings.SessMode = 0;
    rig.engine.DayCheck();
    EXPECT_EQ(rig.Setup().TodayTime, 0);
    EXPECT_EQ(rig.recorder.sessionEnds, 0);
    EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Left).draws, 1);
    EXPECT_EQ(rig.Setup().TodayDOY, DayNumber(126, 355));
}

TEST(ScheduledReset, SetsTotalsBackAndLogsWhileTimingGoesOn) {
    EngineRig rig;
    rig.time.Set(2026, 12, 22, 2, 29, 0);
    rig.Setup().ResetMode = 1;
    rig.Setup().ResetData = 150;
    rig.Setup().TotalReset = -36000;
    rig.Setup().PrimeReset = 7;
    rig.Setup().CallsReset = 9;
    rig.Setup().TotalTime = 5000;
    rig.engine.DayCheck();
    rig.engine.StartStopCommand();
    int32_t totalAtReset = 0;
    rig.recorder.onReset = [&] { totalAtReset = rig.Setup().TotalTime; };
    rig.RunFor(65);
    EXPECT_EQ(rig.recorder.resets, 1);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_NEAR(totalAtReset, 5600, 10);
    EXPECT_NEAR(rig.account.LiveTotal(), -36000 + 50, 10);
    EXPECT_EQ(rig.Setup().PrimeData, 7);
    EXPECT_EQ(rig.Setup().TotalCalls, 9);
    EXPECT_TRUE(rig.State().Timing());
    rig.RunFor(3600);
    EXPECT_EQ(rig.recorder.resets, 1);  // not again that day
}

TEST(ResetTimers, SetsTheCheckedCountersToTheirResetValues) {
    EngineRig rig;
    SetupEntry& s = rig.Setup();
    s.SessReset = 1;
    s.TodayReset = 2;
    s.TotalReset = 3;
    s.PrimeReset = 4;
    s.CallsReset = 5;
    s.CTReset = 5;
    s.PrimeEnable = 1;
    s.TotalCalls = 11;
    s.CallsToday = 12;
    rig.engine.StartStopCommand();
    rig.RunFor(10);
    rig.engine.ResetTimers(ResetChoice{true, true, true, true, true, true});
    EXPECT_EQ(rig.recorder.resets, 1);
    EXPECT_EQ(rig.State().SessionTime(), 1);
    EXPECT_EQ(s.TodayTime, 2);
    EXPECT_EQ(s.TotalTime, 3);
    EXPECT_EQ(s.PrimeData, 4);
    EXPECT_EQ(s.TotalCalls, 5);
    EXPECT_EQ(s.CallsToday, 0);
    EXPECT_TRUE(rig.State().Timing());
}

TEST(ResetTimers, CallBoxesAloneNeitherFoldNorLog) {
    EngineRig rig;
    rig.Setup().TotalCalls = 4;
    rig.engine.StartStopCommand();
    rig.RunFor(10);
    rig.engine.ResetTimers(ResetChoice{.totalCalls = true});
    EXPECT_EQ(rig.recorder.resets, 0);
    EXPECT_EQ(rig.Setup().TotalTime, 0);  // not folded yet
    EXPECT_EQ(rig.Setup().TotalCalls, 0);
}

}  // namespace
}  // namespace dialtally
