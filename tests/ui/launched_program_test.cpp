// The whole program timing the setup's program with "Start timer on Launch" and "Stop timer on
// Exit": real programs, the fake clock.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <string>

#include "tests/platform/launched_programs.h"
#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

class LaunchedProgramTest : public ::testing::Test, protected testing::ProgramRig {
  protected:
    // The program with its one setup launching `program`, Launch pressed at 10:00:00.
    std::unique_ptr<CTimerApp> Launch(const std::filesystem::path& program) {
        WriteConfig(
            "[GENERAL]\nNumEntries=1\nShowSummary=0\n[CONNECT1]\nTitle=ISP\n"
            "LaunchEnable=1\nLaunchProgram=" +
            QuoteCommandWord(program.string()) + "\n");
        auto app = Start();
        Click(*app, main_dialog::kLaunch);
        return app;
    }
    // Until the launched program has stopped the timer, with the event loop running.
    static bool StoppedTiming(const CTimerApp& app) {
        return QTest::qWaitFor([&] { return !app.Account().Timing(); }, 20000);
    }

    TempDir dir_;
    testing::StartedProcesses started_;
};

// The session runs from Launch to the program's end, whether or not a tick saw the program,
// and whatever the program left running.
TEST_F(LaunchedProgramTest, AProgramThatEndsStopsTheTimerAtItsEnd) {
    const auto handedOver = dir_.path() / "handed-over";
    const auto stop = dir_.path() / "stop";
    const struct {
        const char* name;
        std::filesystem::path program;
        int ticksWhileRunning;
        bool endedByTest;
    } cases[] = {
        {"ends at once", "/bin/true", 0, false},
        {"hands its work to a child and ends",
         testing::MakeForker(dir_.path(), "forker", handedOver), 0, false},
        {"ends after three ticks", testing::MakeWaiter(dir_.path(), "waiter", stop), 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = Launch(c.program);
        ASSERT_TRUE(app->Account().Timing());
        Ticks(c.ticksWhileRunning);
        time_.Advance(400);
        if (c.endedByTest) {
            ASSERT_TRUE(testing::EndWaiter(stop));
        }
        EXPECT_TRUE(StoppedTiming(*app));
        RunFor(14);
        const int32_t booked = (c.ticksWhileRunning * kTickPeriodMs + 400) / 100;
        EXPECT_EQ(app->Account().LiveTotal(), booked);
        EXPECT_EQ(app->Account().Current().TotalTime, booked);
        EXPECT_EQ(app->Account().Current().TotalCalls, 1);
        EXPECT_FALSE(app->Account().Timing());
        // The file keeps whole seconds.
        EXPECT_NE(ConfigFile().find("TotalTime=" + std::to_string(booked / 10) + "\n"),
                  std::string::npos)
            << ConfigFile();
        if (std::filesystem::exists(handedOver)) {
            started_.Keep(std::stoll(ReadFile(handedOver)));
        }
    }
}

}  // namespace
}  // namespace dialtally
