// Warnings with their sound, and automatic timing that follows the carrier.
#include <gtest/gtest.h>

#include "core/page_sound.h"
#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

using testing::EngineRig;

// Values are in tenths of a second. A positive warning is reached at its exact value, while a
// negative one is reached five tenths early: -6000 warns from -6005 and -1 from -6. Zero means no
// warning, however large the value.
TEST(Warnings, ReachedRuleForPositiveAndNegativeValues) {
    const struct {
        int32_t warning, value;
        bool reached;
    } cases[] = {
        {36000, 35999, false}, {36000, 36000, true}, {-6000, -6006, false},
        {-6000, -6005, true},  {0, 99999, false},    {-1, -6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.warning << " at " << c.value);
        EngineRig rig;
        rig.Setup().WarnEnable = 1;
        rig.Setup().WarnSessData = c.warning;
        rig.SetSession(c.value);
        EXPECT_EQ(rig.engine.CheckWarnings(), c.reached);
        EXPECT_EQ(rig.State().WarningActive(), c.reached);
    }
}

TEST(Warnings, TotalCountingUpFromNegativeWarnsWithTheTimeLeft) {
    EngineRig rig;
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnTtlData = -6000;
    rig.Setup().TotalTime = -36000;
    rig.engine.StartStopCommand();
    // Brings the total from -36000 to -6006, one tenth short of the point where a warning at -6000
    // is reached.
    rig.time.Advance((36000 - 6006) * 100);
    EXPECT_FALSE(rig.engine.CheckWarnings());
    rig.time.Advance(100);
    // The tick checks the warnings after it samples the counter: the value it draws warns.
    rig.Tick(0);
    EXPECT_EQ(rig.account.LiveTotal(), -6005);
    EXPECT_TRUE(rig.State().WarningActive());
}

TEST(Warnings, SoundRepeatsEveryIntervalWhileTiming) {
    // Whether or not a window shows the times: the second tick's check, after its sample, is
    // the first to see a reached value.
    for (const bool iconic : {false, true}) {
        SCOPED_TRACE(iconic);
        EngineRig rig;
        rig.surface.minimized = iconic;
        rig.settings.EnabWarnSnd = 1;
        rig.settings.WavFile = "warn.wav";
        rig.settings.WarnInt = 1;
        rig.Setup().WarnEnable = 1;
        // The first tick samples 9 tenths, just short of this, and the second samples 19, which is
        // why the first sound is expected there.
        rig.Setup().WarnSessData = 10;  // one second
        rig.engine.StartStopCommand();
        std::vector<uint32_t> playedAt;
        for (int i = 0; i < 200; ++i) {
            const size_t before = rig.sounds.played.size();
            rig.Tick();
            if (rig.sounds.played.size() > before) {
                playedAt.push_back(rig.account.Elapsed());
            }
        }
        // The interval of one minute is 600 tenths, and the repeat waits for the first tick beyond
        // it, 62 ticks of 980 ms later. Sounds therefore fall on ticks 2, 64, 126 and 188 of the
        // 200.
        ASSERT_EQ(playedAt.size(), 4U);
        EXPECT_EQ(playedAt[0], 19U);
        for (size_t i = 1; i < playedAt.size(); ++i) {
            EXPECT_GT(playedAt[i] - playedAt[i - 1], 600U);
            EXPECT_LE(playedAt[i] - playedAt[i - 1], 610U);
        }
    }
}

// The total of 200 is already past its warning at 100, so the state and the icon show it, but the
// sound needs a running session.
TEST(Warnings, StoppedTimerColoursButStaysSilent) {
    EngineRig rig;
    rig.settings.EnabWarnSnd = 1;
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnTtlData = 100;
    rig.Setup().TotalTime = 200;
    rig.Tick();
    EXPECT_TRUE(rig.State().WarningActive());
    EXPECT_EQ(rig.account.WantedIconKind(), IconKind::Warning);
    EXPECT_TRUE(rig.sounds.played.empty());
}

// The prime time of 500 is above its warning of 100 at both hours, so only the hour decides. An
// hour is 36000 tenths, which makes the window 8:00 to 18:00. No tick runs here, so DayCheck is
// called by hand after each jump of the clock.
TEST(Warnings, PrimeWarningOnlyInsideTheWindow) {
    EngineRig rig;
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnPrimeData = 100;
    rig.Setup().PrimeData = 500;
    rig.Setup().PrimeEnable = 1;
    rig.Setup().PrimeDays = 0x7F;
    rig.Setup().PrimeStart.fill(8 * 36000);
    rig.Setup().PrimeEnd.fill(18 * 36000);
    rig.time.Set(2026, 12, 22, 19, 0, 0);
    rig.engine.DayCheck();
    EXPECT_FALSE(rig.engine.CheckWarnings());
    rig.time.Set(2026, 12, 22, 12, 0, 0);
    rig.engine.DayCheck();
    EXPECT_TRUE(rig.engine.CheckWarnings());
}

TEST(Warnings, ADueWarningStaysDueAcrossAStop) {
    EngineRig rig;
    rig.settings.EnabWarnSnd = 1;
    rig.settings.WarnInt = 1;
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnSessData = 10;
    rig.engine.StartStopCommand();
    // The sound plays on the second tick and puts the next one about a minute into the session.
    rig.RunFor(3);
    ASSERT_EQ(rig.sounds.played.size(), 1U);
    rig.Setup().WarnSessData = 0;  // no longer reached: the repeat time is left behind
    rig.RunFor(700);
    rig.engine.StartStopCommand();
    // The stop clears the repeat time. If the old one were kept, the next session could pass its
    // warning in the first three seconds and stay silent.
    EXPECT_EQ(rig.State().NextWarnAt(), 0U);
    rig.Setup().WarnSessData = 10;
    rig.engine.StartStopCommand();
    rig.RunFor(3);
    EXPECT_EQ(rig.sounds.played.size(), 2U);
}

// The first page shown after SheetStarted is silent, since the sheet opens on it; turning to a
// later page clicks. Starting a sheet again makes its first page silent once more.
TEST(Warnings, PageSoundClicksOnEveryPageButTheFirst) {
    testing::RecordingSounds sounds;
    PageSoundGate gate(sounds);
    gate.SheetStarted();
    gate.PageShown();
    EXPECT_EQ(sounds.pageClicks, 0);
    gate.PageHidden();
    gate.PageShown();
    EXPECT_EQ(sounds.pageClicks, 1);
    gate.SheetStarted();
    gate.PageShown();
    EXPECT_EQ(sounds.pageClicks, 1);
}

// An engine in automatic mode with a carrier delay of five. Tests that want timing on the first
// tick with a carrier set CDelay to 0.
struct CarrierRig : EngineRig {
    CarrierRig() {
        settings.Mode = 0;
        settings.Port = 2;
        Setup().CDelay = 1;
        Setup().CDelaySecs = 5;
    }
    // Ticks with the given carrier on each, and the number of the tick that started timing.
    int TickUntilTiming(const std::vector<bool>& carrierPerTick) {
        for (size_t i = 0; i < carrierPerTick.size(); ++i) {
            carrier.carrier = carrierPerTick[i];
            Tick();
            if (State().Timing()) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
};

// Five ticks with the carrier use up the delay and the next one starts timing, hence tick 6. A
// tick without the carrier pauses the count but doesn't clear it: two before the gap and three
// after make five, and tick 7 starts. With CDelay at 0 the five seconds are ignored.
TEST(Carrier, DelayCountsTicksWithTheCarrierBeforeTimingStarts) {
    const struct {
        int16_t delayOn;
        std::vector<bool> carrier;
        int startsOnTick;
    } cases[] = {
        {1, {true, true, true, true, true, true, true}, 6},
        {1, {true, true, false, true, true, true, true, true}, 7},
        {0, {false, true, true}, 2},
    };
    for (const auto& c : cases) {
        CarrierRig rig;
        rig.Setup().CDelay = c.delayOn;
        rig.engine.StartStopCommand();
        ASSERT_TRUE(rig.State().TimerArmed());
        EXPECT_EQ(rig.surface.startStop, "Stop");
        EXPECT_TRUE(rig.surface.launchEnabled);
        EXPECT_EQ(rig.TickUntilTiming(c.carrier), c.startsOnTick);
        EXPECT_EQ(rig.recorder.sessionEnds, 0);
        // The setting counts ports from 1, the carrier source from 0, so Port 2 is asked for as 1.
        EXPECT_EQ(rig.carrier.askedPort, 1);
    }
}

TEST(Carrier, DropStopsRoundsRecordsAndRearms) {
    CarrierRig rig;
    rig.settings.CDExit = 0;
    rig.Setup().CDelay = 0;
    rig.Setup().RoundupSec = 60;
    rig.engine.StartStopCommand();
    rig.carrier.carrier = true;
    rig.Tick();
    rig.RunFor(30);
    EXPECT_EQ(rig.surface.LampOf(Lamp::Carrier), true);
    rig.carrier.carrier = false;
    // This tick ends a session of about 31 s, which the 60 s unit rounds up to 600 tenths. The
    // drop also hangs up, and the timer stays armed for the next connection.
    rig.Tick();
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_TRUE(rig.State().TimerArmed());
    EXPECT_EQ(rig.surface.LampOf(Lamp::Carrier), false);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_EQ(rig.carrier.hangUps, 1);
    EXPECT_EQ(rig.Setup().TotalTime, 600);
    EXPECT_EQ(rig.host.exits, 0);
}

// CDExit has to be on for any exit. CmdLineExit narrows it to runs that named a setup on the
// command line, and dialling in progress holds the exit back.
TEST(Carrier, ExitOnDropFollowsTheCommandLineRule) {
    const struct {
        int32_t cdExit, cmdLineExit;
        bool cmdLineSetup, dialling;
        int exits;
    } cases[] = {
        {1, 0, false, false, 1}, {1, 1, false, false, 0}, {1, 1, true, false, 1},
        {0, 0, true, false, 0},  {1, 0, false, true, 0},
    };
    for (const auto& c : cases) {
        CarrierRig rig;
        rig.settings.CDExit = c.cdExit;
        rig.settings.CmdLineExit = c.cmdLineExit;
        rig.start.namedSetup = c.cmdLineSetup;
        rig.carrier.dialling = c.dialling;
        rig.Setup().CDelay = 0;
        rig.engine.StartStopCommand();
        rig.carrier.carrier = true;
        rig.Tick();
        rig.carrier.carrier = false;
        rig.Tick();
        EXPECT_EQ(rig.host.exits, c.exits);
        // The session has to be recorded before the exit, or its time would be missing from the
        // record.
        EXPECT_EQ(rig.recorder.sessionEnds, 1);  // recorded even on the way out
    }
}

TEST(Carrier, DisarmWhileTimingRecordsOnceWithoutStopSound) {
    CarrierRig rig;
    rig.settings.EnabStopSnd = 1;
    rig.Setup().CDelay = 0;
    rig.engine.StartStopCommand();
    rig.carrier.carrier = true;
    rig.Tick();
    rig.RunFor(10);
    // The same command that armed the timer disarms it, and ends the running session on the way.
    // The 10 s are booked and recorded, but the stop sound stays silent though it is enabled.
    rig.engine.StartStopCommand();
    EXPECT_FALSE(rig.State().TimerArmed());
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.surface.startStop, "Auto");
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_EQ(rig.Setup().TotalTime, 100);
    EXPECT_TRUE(rig.sounds.played.empty());
    rig.carrier.carrier = false;
    // Arms again without a carrier: the tick finds nothing timed, so the finished session isn't
    // recorded a second time.
    rig.engine.StartStopCommand();
    rig.Tick();
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
}

// There is a connection but no carrier on it. The tick hangs it up once, and as manual timing
// doesn't depend on the carrier, the session runs on and the carrier lamp is never set.
TEST(Carrier, ManualModeReleasesADroppedConnectionAndKeepsTiming) {
    EngineRig rig;
    rig.carrier.connection = true;
    rig.engine.StartStopCommand();
    rig.Tick();
    EXPECT_EQ(rig.carrier.hangUps, 1);
    EXPECT_TRUE(rig.State().Timing());
    EXPECT_FALSE(rig.surface.LampOf(Lamp::Carrier).has_value());
}

}  // namespace
}  // namespace dialtally
