// Starting, stopping and accruing time through the engine on fake clocks.
#include <gtest/gtest.h>

#include <functional>

#include "core/startup_action.h"
#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

using testing::EngineRig;

// All three are in tenths of a second, as the engine counts them.
struct Totals {
    int32_t session, today, total;
};

// Runs one manual session of the given length on a fresh rig. The totals are read after the second
// command, so they include whatever rounding the stop applied.
Totals TimedSession(int16_t roundup, int64_t seconds) {
    EngineRig rig;
    rig.Setup().RoundupSec = roundup;
    rig.engine.StartStopCommand();
    rig.RunFor(seconds);
    rig.engine.StartStopCommand();
    return {rig.State().SessionTime(), rig.Setup().TodayTime, rig.Setup().TotalTime};
}

TEST(Timing, StopRoundsTheSessionUpToTheSetupsUnit) {
    // The unit is in seconds and the results are in tenths: 61 s in units of 60 s becomes 120 s,
    // or 1200, while exactly 60 s stays at 600. A unit of zero or below turns rounding off, so -30
    // leaves 61 s at 610.
    const struct {
        int16_t roundup;
        int64_t seconds;
        int32_t expected;
    } cases[] = {
        {60, 61, 1200}, {0, 61, 610}, {60, 60, 600}, {60, 1, 600}, {-30, 61, 610}, {999, 5, 9990},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.roundup << " s unit, " << c.seconds << " s");
        const Totals t = TimedSession(c.roundup, c.seconds);
        EXPECT_EQ(t.session, c.expected);
        EXPECT_EQ(t.today, c.expected);
        EXPECT_EQ(t.total, c.expected);
    }
}

TEST(Timing, ManualStartAndStopDriveTheButtonAndControls) {
    EngineRig rig;
    rig.engine.StartStopCommand();
    EXPECT_TRUE(rig.State().Timing());
    EXPECT_EQ(rig.surface.startStop, "Stop");
    EXPECT_FALSE(rig.surface.setupControlsEnabled);
    EXPECT_FALSE(rig.surface.launchEnabled);
    EXPECT_EQ(rig.timers.active.at(kTickTimerId), kTickPeriodMs);
    rig.RunFor(10);
    EXPECT_EQ(rig.account.LiveSession(), 98);  // the last tick was at 9.8 s
    rig.engine.StartStopCommand();
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.surface.startStop, "Start");
    EXPECT_TRUE(rig.surface.setupControlsEnabled);
    EXPECT_TRUE(rig.surface.launchEnabled);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    // The stop samples the clock itself, so the 0.2 s since the last tick is booked too: 100, not
    // the 98 last shown.
    EXPECT_EQ(rig.State().SessionTime(), 100);
}

// SessReset is in tenths, so -6000 starts the session ten minutes below zero.
TEST(Timing, SessionResetValueAppliesToManualButNotCarrierStarts) {
    EngineRig manual;
    manual.Setup().SessReset = -6000;
    manual.engine.StartStopCommand();
    EXPECT_EQ(manual.State().SessionTime(), -6000);

    EngineRig carrier;
    carrier.settings.Mode = 0;
    carrier.Setup().SessReset = -6000;
    carrier.SetSession(1234);
    // In automatic mode this command only arms the timer; timing begins on the tick that finds the
    // carrier. That start clears the old 1234 to zero and ignores SessReset.
    carrier.engine.StartStopCommand();
    carrier.carrier.carrier = true;
    carrier.Tick();
    ASSERT_TRUE(carrier.State().Timing());
    EXPECT_EQ(carrier.State().SessionTime(), 0);

    // With Reset at 0 a manual start goes on from the session value it finds.
    EngineRig keep;
    keep.settings.Reset = 0;
    keep.SetSession(1234);
    keep.engine.StartStopCommand();
    EXPECT_EQ(keep.State().SessionTime(), 1234);
}

// The session ends at -5390, still below zero, so the 60 s unit is left unapplied even though the
// same 61 s from zero would become 1200.
TEST(Timing, NegativeSessionIsNotRoundedAndCountsUpTowardsZero) {
    EngineRig rig;
    rig.Setup().SessReset = -6000;
    rig.Setup().RoundupSec = 60;
    rig.engine.StartStopCommand();
    rig.RunFor(61);
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.State().SessionTime(), -6000 + 610);
}

// A positive reset value makes a counter run down, so three calls take 5 to 2; zero or a negative
// value makes it run up, from 5 to 8. The last case steps down past the lowest 16-bit value:
// -32768 less 3 comes round to 32765.
TEST(Timing, CallCountersCountUpOrDownByTheirResetValues) {
    const struct {
        int16_t reset, start, after3;
    } cases[] = {{5, 5, 2}, {0, 5, 8}, {-1, 5, 8}, {1, -32768, 32765}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reset);
        EngineRig rig;
        rig.engine.DayCheck();  // today's counters are today's
        rig.Setup().CallsReset = c.reset;
        rig.Setup().CTReset = c.reset;
        rig.Setup().TotalCalls = c.start;
        rig.Setup().CallsToday = c.start;
        for (int i = 0; i < 3; ++i) {
            rig.engine.StartStopCommand();
            rig.Tick();
            rig.engine.StartStopCommand();
        }
        EXPECT_EQ(rig.Setup().TotalCalls, c.after3);
        EXPECT_EQ(rig.Setup().CallsToday, rig.Setup().TotalCalls);
    }
}

TEST(Timing, LiveSessionGrowsSmoothlyAcrossTheCounterWrap) {
    EngineRig rig;
    // This puts the 32-bit millisecond counter about three seconds before its wrap. Ticks are 980
    // ms apart, so the wrap falls within the fourth of the ten below.
    rig.time.SetCounter(0xFFFFFFFFU - 3000);
    rig.engine.StartStopCommand();
    int32_t previous = rig.account.LiveSession();
    for (int i = 0; i < 10; ++i) {
        rig.Tick();
        const int32_t live = rig.account.LiveSession();
        // A tick adds 9.8 tenths and the live value is in whole tenths, so it grows by 9 or 10
        // from one tick to the next.
        EXPECT_GE(live - previous, 9);
        EXPECT_LE(live - previous, 10);
        previous = live;
    }
    // Ten ticks make 9.8 s; these 200 ms bring the session to 10 s, or 100 tenths, with nothing
    // lost at the wrap.
    rig.time.Advance(200);
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.Setup().TotalTime, 100);
}

TEST(Timing, CountersAtTheirLimitStayThere) {
    // Years of time, or of time left: the counters hold their largest magnitude rather than
    // turn round to a time of the other sign.
    const struct {
        int32_t total;
        int32_t expected;
    } cases[] = {{INT32_MAX - 5, INT32_MAX}, {INT32_MIN, INT32_MIN + 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EngineRig rig;
        rig.engine.DayCheck();
        rig.Setup().TotalTime = c.total;
        rig.Setup().TodayTime = INT32_MAX;
        rig.engine.StartStopCommand();
        // Sixty seconds add 600 tenths. That would carry INT32_MAX - 5 over the top, so it stops
        // at INT32_MAX, while INT32_MIN has room and simply rises by 600.
        rig.RunFor(60);
        EXPECT_EQ(rig.account.LiveToday(), INT32_MAX);
        rig.engine.StartStopCommand();
        EXPECT_EQ(rig.Setup().TotalTime, c.expected);
        EXPECT_EQ(rig.Setup().TodayTime, INT32_MAX);
    }
}

TEST(Timing, LateTicksLoseNoTime) {
    EngineRig rig;
    rig.engine.StartStopCommand();
    // The three gaps add up to 17375 ms, which makes 173 whole tenths. Time comes from the counter
    // and not from the number of ticks; cutting each gap to tenths separately would give 50 + 0 +
    // 123, the same sum, so the total is what counts here.
    rig.Tick(5000);
    rig.Tick(30);
    rig.Tick(12345);
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.Setup().TotalTime, 173);
}

TEST(Timing, StartAndStopSounds) {
    EngineRig rig;
    rig.settings.EnabStrtSnd = 1;
    rig.settings.StartSound = "start.wav";
    rig.settings.EnabStopSnd = 1;
    rig.settings.EndSound = "end.wav";
    rig.engine.StartStopCommand();
    rig.Tick();
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.sounds.played, (std::vector<std::string>{"start.wav", "end.wav"}));

    // A session started by a launch watch plays no start sound, though the setting is still on,
    // but its end does play the stop sound.
    rig.sounds.played.clear();
    rig.engine.WatchLaunchedProcess(42);
    rig.processes.running.insert(42);
    rig.Tick();
    EXPECT_TRUE(rig.State().Timing());
    EXPECT_TRUE(rig.sounds.played.empty());
    rig.processes.running.clear();
    rig.Tick();
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.sounds.played, (std::vector<std::string>{"end.wav"}));
}

TEST(Timing, LaunchWatchTimesTheLaunchedProgram) {
    EngineRig rig;
    rig.settings.MinOnStart = 1;
    rig.engine.WatchLaunchedProcess(7);
    // The watch waits through ticks that don't find the process yet. Timing starts, and the call
    // is counted, only on the tick that first sees it running.
    rig.Tick();
    EXPECT_FALSE(rig.State().Timing());  // not running yet
    rig.processes.running.insert(7);
    rig.Tick();
    EXPECT_TRUE(rig.State().Timing());
    EXPECT_EQ(rig.State().Watch().state, WatchState::Running);
    // While the watched program carries the timing, the user can't stop it by the button; the
    // button comes back once the watch is idle.
    EXPECT_FALSE(rig.surface.startStopEnabled);
    EXPECT_FALSE(rig.surface.launchEnabled);
    EXPECT_EQ(rig.surface.minimizes, 1);
    EXPECT_EQ(rig.Setup().TotalCalls, 1);
    rig.RunFor(30);
    rig.processes.running.clear();
    // The tick that finds the process gone ends the session, 30.02 s after it began, which is 300
    // whole tenths.
    rig.Tick(20);
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.State().Watch().state, WatchState::Idle);
    EXPECT_TRUE(rig.surface.startStopEnabled);
    EXPECT_EQ(rig.surface.startStop, "Start");
    EXPECT_EQ(rig.Setup().TotalTime, 300);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
}

// The launcher's word that a process ended: the watched one's end stops the timing it carries,
// booked to that moment rather than to the next tick, seen by a tick or not.
TEST(Timing, TheWatchedProgramsEndStopsItsTimingAtThatMoment) {
    const auto seenByATick = [](EngineRig& r) {
        r.engine.WatchLaunchedProcess(7);
        r.processes.running.insert(7);
        r.Tick();
    };
    // Each case sets up a watch on process 7, lets half a second pass and reports the end of
    // process `ended`. The total is therefore 5 where that report stops the timing. It stays 0 for
    // process 8, since a running session is booked only when it stops, and is 9 where a tick had
    // already stopped it after 980 ms.
    const struct {
        const char* name;
        std::function<void(EngineRig&)> arrange;
        int64_t ended;
        bool timing;
        WatchState watch;
        int32_t total;
        int sessionEnds;
    } cases[] = {
        {"seen by a tick", seenByATick, 7, false, WatchState::Idle, 5, 1},
        {"timed from its launch, never seen",
         [](EngineRig& r) {
             r.engine.StartStopCommand();
             r.engine.WatchLaunchedProcess(7);
         },
         7, false, WatchState::Idle, 5, 1},
        {"never seen, nothing timed", [](EngineRig& r) { r.engine.WatchLaunchedProcess(7); }, 7,
         false, WatchState::Idle, 0, 0},
        {"another process", seenByATick, 8, true, WatchState::Running, 0, 0},
        {"already found gone by a tick",
         [&](EngineRig& r) {
             seenByATick(r);
             r.processes.running.clear();
             r.Tick();
         },
         7, false, WatchState::Idle, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        c.arrange(rig);
        rig.time.Advance(500);
        rig.engine.LaunchedProcessEnded(c.ended);
        EXPECT_EQ(rig.State().Timing(), c.timing);
        EXPECT_EQ(rig.State().Watch().state, c.watch);
        EXPECT_EQ(rig.Setup().TotalTime, c.total);
        EXPECT_EQ(rig.recorder.sessionEnds, c.sessionEnds);
        // Later ticks must not bring the timing back. In the first case the fake still lists
        // process 7 as running, so a watch that outlived the report would start a new session
        // here.
        rig.RunFor(5);
        EXPECT_EQ(rig.State().Timing(), c.timing);
    }
}

TEST(Timing, MinimizeOnStartOnlyWhenAsked) {
    EngineRig rig;
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.surface.minimizes, 0);
    rig.engine.StartStopCommand();
    rig.settings.MinOnStart = 1;
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.surface.minimizes, 1);
}

// The 61 s are booked as 610 although the setup has a 60 s unit, which an ordinary stop would have
// rounded to 1200.
TEST(Timing, ExitFoldsAndRecordsWithoutRoundingOrSound) {
    EngineRig rig;
    rig.settings.EnabStopSnd = 1;
    rig.Setup().RoundupSec = 60;
    rig.engine.StartStopCommand();
    rig.RunFor(61);
    rig.engine.ExitProgram();
    EXPECT_EQ(rig.Setup().TotalTime, 610);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_TRUE(rig.sounds.played.empty());
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.timers.active.count(kTickTimerId), 0U);
    EXPECT_EQ(rig.host.exits, 1);

    // With nothing timed, the exit has no session to record.
    EngineRig idle;
    idle.engine.ExitProgram();
    EXPECT_EQ(idle.recorder.sessionEnds, 0);
    EXPECT_EQ(idle.host.exits, 1);
}

// A start that gets no tick timer must leave nothing half done: no timing, and no call counted.
TEST(Timing, ATickTimerThatCannotBeMadeEndsTheProgram) {
    EngineRig rig;
    rig.timers.failSet = true;
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.host.exits, 1);
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.Setup().TotalCalls, 0);
}

// The engine with the start-up action, which counts the launches it asks for.
struct StartupRig : EngineRig {
    int launches = 0;
    StartupAction startup{engine, settings, timers, start, [this] { ++launches; }};
};

TEST(Timing, StartupActionLaunchesANamedSetupOrArmsAutomaticMode) {
    StartupRig launch;
    launch.start.namedSetup = launch.start.launch = true;
    launch.Setup().LaunchEnable = 1;
    launch.Setup().LaunchProgram = "/usr/bin/true";
    // This case goes the whole way through the timer, which is gone once it has fired; the cases
    // below call OnTimer directly.
    launch.engine.StartTimers();
    launch.startup.Schedule();
    launch.timers.Fire(kStartupTimerId);
    EXPECT_EQ(launch.launches, 1);
    EXPECT_EQ(launch.timers.active.count(kStartupTimerId), 0U);

    // Launching is enabled, but no program is named, so nothing is asked for.
    StartupRig noTarget;
    noTarget.start.namedSetup = noTarget.start.launch = true;
    noTarget.Setup().LaunchEnable = 1;
    noTarget.startup.OnTimer(kStartupTimerId);
    EXPECT_EQ(noTarget.launches, 0);

    // Arming isn't yet timing, so MinOnStart leaves the window alone until a session starts.
    StartupRig automatic;
    automatic.settings.Mode = 0;
    automatic.settings.MinOnStart = 1;
    automatic.startup.OnTimer(kStartupTimerId);
    EXPECT_TRUE(automatic.State().TimerArmed());
    EXPECT_EQ(automatic.surface.startStop, "Stop");
    EXPECT_EQ(automatic.surface.minimizes, 0);

    StartupRig manual;
    manual.startup.OnTimer(kStartupTimerId);
    EXPECT_FALSE(manual.State().TimerArmed());
    EXPECT_FALSE(manual.State().Timing());
}

}  // namespace
}  // namespace dialtally
