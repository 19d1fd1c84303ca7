// Starting a setup's program or batch list on real programs, what the user is told when that
// fails, and the watch over the started process.
#include "dialup/program_launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTest>

#include <string>
#include <vector>

#include "config/guarded_read.h"
#include "platform/qt/posix_program_launcher.h"
#include "platform/qt/proc_process_table.h"
#include "tests/platform/launched_programs.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

using testing::Eventually;
using testing::MakeRecorder;
using testing::MakeSleeper;
using testing::WaitForFile;

// The launch with its real launcher and process table; the engine's side of the watch is the
// lists of ids it was told to wait for and told had ended.
struct LaunchRig {
    TempDir dir;
    PosixProgramLauncher launcher;
    ProcProcessTable processes;
    testing::ScriptedBoxes boxes;
    std::vector<int64_t> watched;
    std::vector<int64_t> ended;
    WatchedProcess process{processes};
    LaunchWatch watch{process, [this](int64_t pid) { watched.push_back(pid); },
                      [this](int64_t pid) { ended.push_back(pid); }};
    ProgramLaunch launch{launcher, boxes, watch};
    testing::StartedProcesses started;

    std::string Quoted(const std::filesystem::path& path) const {
        return QuoteCommandWord(path.string());
    }
    // The process the engine was last told to watch, killed when the test ends.
    int64_t Watched() {
        EXPECT_FALSE(watched.empty());
        return watched.empty() ? 0 : started.Keep(watched.back());
    }
};

TEST(LaunchCommandLine, StartsRealProgramsWhereTheirNamesSay) {
    LaunchRig rig;
    const auto& dir = rig.dir.path();
    const auto out = dir / "out";
    for (const char* sub : {"my tools", "a.b", "plain"}) {
        std::filesystem::create_directory(dir / sub);
    }
    const auto here = std::filesystem::current_path();
    const struct {
        std::string text;
        std::string recorded;  // working directory and arguments
    } cases[] = {
        {rig.Quoted(MakeRecorder(dir / "my tools", "rec.sh", out)) + " 'one two',M\n",
         (dir / "my tools").string() + "\n<one two>\n"},
        {rig.Quoted(MakeRecorder(dir / "a.b", "rec.sh", out)) + ",H", dir.string() + "\n"},
        {rig.Quoted(MakeRecorder(dir / "plain", "rec", out)) + " x",
         (dir / "plain").string() + "\n<x>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove(out);
        EXPECT_EQ(rig.launch.LaunchCommandLine(c.text), LaunchResult::Started);
        EXPECT_EQ(WaitForFile(out), c.recorded);
    }
    EXPECT_EQ(std::filesystem::current_path(), here);
    EXPECT_TRUE(rig.boxes.texts.empty());
    EXPECT_TRUE(rig.watched.empty());  // nothing was armed
}

TEST(LaunchCommandLine, WhatCannotStartGivesItsResultAndStartsNothing) {
    LaunchRig rig;
    const auto& dir = rig.dir.path();
    WriteFile(dir / "notes.txt", "not a program\n");
    rig.watch.Arm();
    const struct {
        std::string text;
        LaunchResult result;
    } cases[] = {
        {"", LaunchResult::FileNotFound},
        {"\n", LaunchResult::FileNotFound},
        {"NOTEPAD,M", LaunchResult::FileNotFound},
        {"no-such-program-anywhere.exe", LaunchResult::FileNotFound},
        {rig.Quoted(dir / "missing.sh"), LaunchResult::FileNotFound},
        {rig.Quoted(dir / "nodir" / "app.sh"), LaunchResult::PathNotFound},
        {rig.Quoted(dir / "notes.txt"), LaunchResult::AccessDenied},
        {"'quote left open.sh", LaunchResult::FileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rig.launch.LaunchCommandLine(c.text), c.result);
    }
    EXPECT_TRUE(rig.watch.Armed());
    EXPECT_TRUE(rig.watched.empty());
    EXPECT_TRUE(rig.boxes.texts.empty());
}

TEST(ShowLaunchError, EachFailureHasItsMessageUnderOneCaption) {
    const struct {
        TargetResult result;
        const char* text;  // nullptr: nothing is shown
    } cases[] = {
        {LaunchResult::OutOfResources, "Insufficient Memory To Execute Application"},
        {LaunchResult::FileNotFound, "File Not Found"},
        {LaunchResult::PathNotFound, "Path Not Found"},
        {LaunchResult::AccessDenied, "Could Not Start Application\nError Number 5"},
        {LaunchResult::BadFormat, "Could Not Start Application\nError Number 11"},
        {LaunchResult::Failed, "Could Not Start Application\nError Number 31"},
        {LaunchResult::Started, nullptr},
        {BatchResult::Ran, nullptr},
        {BatchResult::NotOpened, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.result));
        LaunchRig rig;
        rig.launch.ShowLaunchError(c.result);
        if (c.text == nullptr) {
            EXPECT_TRUE(rig.boxes.texts.empty());
            continue;
        }
        ASSERT_EQ(rig.boxes.texts, std::vector<std::string>{c.text});
        EXPECT_EQ(rig.boxes.captions.front(), "BATCH FILE ERROR");
        EXPECT_EQ(rig.boxes.icons.front(), BoxIcon::Exclamation);
    }
}

TEST(RunBatchFile, RunsEveryCompleteLineAndWatchesTheFirstThatStarts) {
    LaunchRig rig;
    const auto& dir = rig.dir.path();
    const auto sleeper = MakeSleeper(dir, "watched.sleep");
    const auto out = dir / "out";
    const auto list = dir / "START.CBA";
    WriteFile(list, rig.Quoted(dir / "missing.sh") + "\r\n\r\nNOTEPAD,M\n" + rig.Quoted(sleeper) +
                        " 60,M\r\n" + rig.Quoted(MakeRecorder(dir, "rec.sh", out)) + " second\n" +
                        rig.Quoted(sleeper) + " 60");
    rig.watch.Arm();
    EXPECT_EQ(rig.launch.LaunchTarget(list.string()), TargetResult(BatchResult::Ran));
    EXPECT_EQ(WaitForFile(out), dir.string() + "\n<second>\n");
    EXPECT_TRUE(rig.boxes.texts.empty());  // the failing lines are not reported
    ASSERT_EQ(rig.watched.size(), 1u);
    const int64_t pid = rig.Watched();
    EXPECT_EQ(ReadFile("/proc/" + std::to_string(pid) + "/cmdline"),
              sleeper.string() + std::string("\0"
                                             "60\0",
                                             4));
    EXPECT_TRUE(rig.process.ProcessExists(pid));
}

TEST(RunBatchFile, WhatCannotBeReadAsAListIsSaidOnce) {
    LaunchRig rig;
    const auto& dir = rig.dir.path();
    ASSERT_EQ(::mkfifo((dir / "fifo.cba").c_str(), 0600), 0);  // would never end
    std::filesystem::create_directory(dir / "dir.cba");
    WriteFile(dir / "huge.cba", std::string(kBatchListLimit + 1, '\n'));
    for (const char* name : {"missing.cba", "fifo.cba", "dir.cba", "huge.cba"}) {
        SCOPED_TRACE(name);
        rig.boxes.texts.clear();
        EXPECT_EQ(rig.launch.LaunchTarget((dir / name).string()),
                  TargetResult(BatchResult::NotOpened));
        EXPECT_EQ(rig.boxes.texts, std::vector<std::string>{"Could Not Open Specified BATCH File"});
        EXPECT_EQ(rig.boxes.captions.back(), "BATCH FILE ERROR");
    }
}

TEST(LaunchWatch, AnArmedWatchTakesTheProcessTheLaunchStartedUntilItEnds) {
    LaunchRig rig;
    const auto sleeper = MakeSleeper(rig.dir.path(), "sleeper");
    const std::string command = rig.Quoted(sleeper) + " 60";

    // Not armed: nothing to watch.
    EXPECT_EQ(rig.launch.LaunchTarget("/bin/true"), TargetResult(LaunchResult::Started));
    EXPECT_TRUE(rig.watched.empty());

    rig.watch.Arm();
    rig.launch.LaunchTarget(command);
    const int64_t first = rig.Watched();
    EXPECT_FALSE(rig.watch.Armed());
    EXPECT_TRUE(rig.process.ProcessExists(first));

    // A second start of the same program, armed again, is the one watched now.
    rig.watch.Arm();
    rig.launch.LaunchTarget(command);
    ASSERT_EQ(rig.watched.size(), 2u);
    const int64_t second = rig.Watched();
    EXPECT_NE(second, first);
    EXPECT_TRUE(rig.process.ProcessExists(second));
    EXPECT_FALSE(rig.process.ProcessExists(first));

    // A start that fails leaves the armed watch armed and on its process.
    rig.watch.Arm();
    EXPECT_EQ(rig.launch.LaunchTarget(rig.Quoted(rig.dir.path() / "gone.sh")),
              TargetResult(LaunchResult::FileNotFound));
    EXPECT_TRUE(rig.watch.Armed());
    EXPECT_EQ(rig.watched.size(), 2u);

    ::kill(static_cast<pid_t>(second), SIGKILL);
    EXPECT_TRUE(Eventually([&] { return !rig.process.ProcessExists(second); }));
}

TEST(LaunchWatch, AProgramThatEndsAtOnceIsNeverSeen) {
    LaunchRig rig;
    rig.watch.Arm();
    EXPECT_EQ(rig.launch.LaunchTarget("/bin/true"), TargetResult(LaunchResult::Started));
    const int64_t pid = rig.Watched();
    EXPECT_GT(pid, 0);
    EXPECT_TRUE(Eventually([&] { return !rig.process.ProcessExists(pid); }));
}

// Only the watched program's end reaches the engine, however soon it comes, and not the end
// of a program started unwatched.
TEST(LaunchWatch, TheEndOfTheWatchedProgramIsToldAndNoOtherEnd) {
    LaunchRig rig;
    const auto& dir = rig.dir.path();
    const auto out = dir / "out";
    ASSERT_EQ(rig.launch.LaunchTarget(rig.Quoted(MakeRecorder(dir, "unwatched", out))),
              TargetResult(LaunchResult::Started));
    WaitForFile(out);
    // Gone from /proc: ended and reaped.
    const std::filesystem::path unwatched =
        "/proc/" + std::to_string(std::stoll(ReadFile(out.string() + ".pid")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(unwatched); }, 20000));
    EXPECT_TRUE(rig.ended.empty());

    const auto handedOver = dir / "handed-over";
    rig.watch.Arm();
    ASSERT_EQ(rig.launch.LaunchTarget(rig.Quoted(testing::MakeForker(dir, "forker", handedOver))),
              TargetResult(LaunchResult::Started));
    const int64_t forker = rig.Watched();
    rig.started.Keep(std::stoll(WaitForFile(handedOver)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.ended.empty(); }, 20000));
    EXPECT_EQ(rig.ended, std::vector<int64_t>{forker});
}

// A /proc of our own making, for an id that the kernel hands to a later process.
TEST(LaunchWatch, AnIdGivenToALaterProcessIsNotTheWatchedProgram) {
    TempDir proc;
    const auto writeStat = [&](int pid, uint64_t startTime) {
        std::filesystem::create_directories(proc.path() / std::to_string(pid));
        std::string stat = std::to_string(pid) + " (app) S";
        for (int field = 4; field < 22; ++field) {
            stat += " 1";
        }
        WriteFile(proc.path() / std::to_string(pid) / "stat",
                  stat + " " + std::to_string(startTime) + " 0\n");
    };
    ProcProcessTable processes(proc.path());
    std::vector<int64_t> watched;
    std::vector<int64_t> ended;
    WatchedProcess process(processes);
    LaunchWatch watch(
        process, [&](int64_t pid) { watched.push_back(pid); },
        [&](int64_t pid) { ended.push_back(pid); });
    EXPECT_FALSE(process.ProcessExists(0));

    writeStat(300, 5000);
    watch.Arm();
    watch.Launched(ProcessIdentity{300, 5000});
    EXPECT_TRUE(process.ProcessExists(300));
    EXPECT_FALSE(process.ProcessExists(301));

    writeStat(300, 9000);
    EXPECT_FALSE(process.ProcessExists(300));
    // The later process's end is not the program's.
    watch.ProcessEnded({300, 9000});
    EXPECT_TRUE(ended.empty());
    watch.ProcessEnded({300, 5000});
    EXPECT_EQ(ended, std::vector<int64_t>{300});

    // A start whose process could not be told keeps the watch on the one it had.
    watch.Arm();
    watch.Launched(std::nullopt);
    EXPECT_FALSE(watch.Armed());
    EXPECT_EQ(watched, (std::vector<int64_t>{300, 300}));
}

}  // namespace
}  // namespace dialtally
