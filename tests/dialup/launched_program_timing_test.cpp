// A launched program timed by the tick for as long as it runs: the real launcher and process
// table under an engine on a fake clock.
#include <gtest/gtest.h>

#include <QTest>

#include "dialup/launch_watch.h"
#include "dialup/program_launch.h"
#include "platform/qt/posix_program_launcher.h"
#include "platform/qt/proc_process_table.h"
#include "tests/platform/launched_programs.h"
#include "tests/support/engine_rig.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

using namespace dialtally::testing;

// Starts programs through the real launcher and process table, then steps the engine's fake clock
// by hand to check what is timed and added to the setup's totals. Launch arms the watch before it
// starts the target; the watch hands the engine the process id once to follow it and once when it
// has ended. The tests tick before they expect timing to start or stop, while the process itself
// lives in real time.
struct LaunchTimingRig : EngineRig {
    // The base is built before the members, so it may keep the address of `process` but must not
    // call through it until the rig is complete.
    LaunchTimingRig() : EngineRig(EngineParts{.processes = &process}) {}

    // Arms the watch and launches `target`, as the Launch command does for a program.
    TargetResult Launch(const std::string& target) {
        watch.Arm();
        return launch.LaunchTarget(target);
    }
    WatchState Watch() const { return State().Watch().state; }

    TempDir dir;
    ProcProcessTable table;
    WatchedProcess process{table};
    LaunchWatch watch{process, [this](int64_t pid) { engine.WatchLaunchedProcess(pid); },
                      [this](int64_t pid) { engine.LaunchedProcessEnded(pid); }};
    PosixProgramLauncher launcher;
    ScriptedBoxes boxes;
    ProgramLaunch launch{launcher, boxes, watch};
    StartedProcesses started;
};

TEST(LaunchedProgramTiming, TimingRunsFromTheFirstTickThatSeesTheProgramToItsEnd) {
    LaunchTimingRig rig;
    const auto program = MakeSleeper(rig.dir.path(), "timed-program");
    ASSERT_EQ(rig.Launch(QuoteCommandWord(program.string()) + " 60"),
              TargetResult(LaunchResult::Started));
    EXPECT_EQ(rig.Watch(), WatchState::Launched);
    const int64_t pid = rig.started.Keep(rig.State().Watch().pid);
    // Must stop the test before the kill below: a pid of 0 would signal the test's own process
    // group.
    ASSERT_GT(pid, 0);

    rig.Tick();
    EXPECT_TRUE(rig.State().Timing());
    EXPECT_EQ(rig.Watch(), WatchState::Running);
    EXPECT_EQ(rig.Setup().TotalCalls, 1);
    rig.RunFor(30);
    EXPECT_TRUE(rig.State().Timing());

    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(Eventually([&] { return !rig.process.ProcessExists(pid); }));
    rig.Tick(20);
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.Watch(), WatchState::Idle);
    // The 30 seconds of RunFor in tenths: 30 * 10 = 300. Neither the tick that starts the timing
    // nor the one that ends it adds to the total.
    EXPECT_EQ(rig.Setup().TotalTime, 300);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_TRUE(rig.boxes.texts.empty());
}

// Nothing was timed for it, and once it has ended the watch waits for nothing.
TEST(LaunchedProgramTiming, AProgramThatEndsBeforeAnyTickSawItLeavesNothingToWatch) {
    LaunchTimingRig rig;
    ASSERT_EQ(rig.Launch("/bin/true"), TargetResult(LaunchResult::Started));
    // No tick is given here: the wait runs the Qt event loop, and the end has to reach the watch
    // that way.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.Watch() == WatchState::Idle; }, 20000));
    rig.RunFor(5);
    EXPECT_FALSE(rig.State().Timing());
    EXPECT_EQ(rig.Setup().TotalCalls, 0);
    EXPECT_EQ(rig.recorder.sessionEnds, 0);
}

TEST(LaunchedProgramTiming, AFailedLaunchIsToldAndWatchesNothing) {
    LaunchTimingRig rig;
    EXPECT_EQ(rig.Launch(QuoteCommandWord((rig.dir.path() / "missing.sh").string())),
              TargetResult(LaunchResult::FileNotFound));
    EXPECT_EQ(rig.boxes.texts, std::vector<std::string>{"File Not Found"});
    // Launch armed the watch before the start failed, and the failure does not disarm it.
    EXPECT_TRUE(rig.watch.Armed());
    rig.Tick();
    EXPECT_EQ(rig.Watch(), WatchState::Idle);
    EXPECT_FALSE(rig.State().Timing());
}

}  // namespace
}  // namespace dialtally
