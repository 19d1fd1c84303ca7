// The Launch command: the setup's program with the timing the settings ask for, or the hang-up
// of a dial-up entry's connection.
#include "dialup/launch_command.h"

#include <gtest/gtest.h>

#include "platform/proc_process_table.h"
#include "tests/support/engine_rig.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

// Starts nothing; answers as a launcher that started, or could not start, the program.
class AnsweringStarter final : public ProcessStarter {
  public:
    LaunchOutcome StartProcess(std::string_view commandLine, ShowState,
                               const std::optional<std::filesystem::path>&) override {
        started.emplace_back(commandLine);
        return {result, {4242, 1}};
    }
    uint32_t result = kLaunchStarted;
    std::vector<std::string> started;
};

struct LaunchRig : testing::EngineRig {
    LaunchRig() : EngineRig(testing::EngineParts{nullptr, nullptr, nullptr, &watch}) {
        Setup().LaunchNormPgm = 1;
        Setup().LaunchEnable = 1;
        Setup().LaunchProgram = "xterm";
    }
    ProcProcessTable processes;
    LaunchWatch watch{processes, [this](int64_t pid) { engine.WatchLaunchedProcess(pid); }};
    AnsweringStarter starter;
    testing::ScriptedBoxes boxes;
    ProgramLaunch launch{starter, boxes, watch};
    LaunchCommand command{engine, settings, launch, watch, view};
};

TEST(LaunchCommand, StartsTheProgramAndTimingAsTheSettingsSay) {
    const struct {
        const char* name;
        int32_t mode, startOnLaunch, appLaunch, minOnStart;
        uint32_t result;
        bool timing, armed;
        WatchState watch;
        int minimizes;
    } cases[] = {
        {"manual, watched", 1, 1, 1, 0, kLaunchStarted, true, false, WatchState::Launched, 0},
        {"manual, not watched", 1, 1, 0, 0, kLaunchStarted, true, false, WatchState::Idle, 0},
        {"no timing", 1, 0, 1, 0, kLaunchStarted, false, false, WatchState::Idle, 0},
        {"failed, timed all the same", 1, 1, 0, 0, kLaunchFileNotFound, true, false,
         WatchState::Idle, 0},
        {"automatic, armed: minimized", 0, 1, 1, 1, kLaunchStarted, false, true,
         WatchState::Launched, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchRig rig;
        rig.settings.Mode = c.mode;
        rig.settings.StartOnLaunch = c.startOnLaunch;
        rig.settings.AppLaunch = c.appLaunch;
        rig.settings.MinOnStart = c.minOnStart;
        rig.starter.result = c.result;
        if (c.mode == 0) {
            rig.engine.StartStopCommand();  // armed for the carrier
        }
        const int minimizedBefore = rig.view.minimizes;
        rig.command.Run();
        EXPECT_EQ(rig.starter.started, std::vector<std::string>{"xterm"});
        EXPECT_EQ(rig.account.Timing(), c.timing);
        EXPECT_EQ(rig.account.TimerArmed(), c.armed);
        EXPECT_EQ(rig.account.Watch().state, c.watch);
        EXPECT_EQ(rig.view.minimizes - minimizedBefore, c.minimizes);
        EXPECT_EQ(rig.boxes.captions.size(), c.result == kLaunchStarted ? 0U : 1U);
    }
}

TEST(LaunchCommand, ADialUpEntrysConnectionIsHungUp) {
    LaunchRig rig;
    rig.Setup().LaunchNormPgm = 0;
    rig.carrier.connection = true;
    rig.view.connected = true;
    rig.command.Run();
    EXPECT_EQ(rig.carrier.hangUps, 1);
    EXPECT_FALSE(rig.view.connected);
    EXPECT_TRUE(rig.starter.started.empty());
}

}  // namespace
}  // namespace dialtally
