// The process list of the launch watch, over the real /proc and over a made-up one.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/qt/posix_program_launcher.h"
#include "platform/qt/proc_process_table.h"
#include "tests/platform/launched_programs.h"

namespace dialtally {
namespace {

using testing::Eventually;
using testing::MakeSleeper;

using Identities = std::vector<ProcessIdentity>;

// Sleepers started through the launcher, killed at the end.
struct Sleepers {
    TempDir dir;
    PosixProgramLauncher launcher;
    testing::StartedProcesses started;

    int64_t Start(const std::filesystem::path& program) {
        const LaunchOutcome outcome = launcher.StartProcess(
            QuoteCommandWord(program.string()) + " 60", ShowState::Normal, std::nullopt);
        EXPECT_EQ(outcome.result, LaunchResult::Started);
        // The launcher tells its child by the same identity as the table does.
        EXPECT_EQ(ProcProcessTable().Identify(outcome.process.pid), outcome.process);
        return started.Keep(outcome.process.pid);
    }
};

TEST(ProcessTable, FindsProcessesByTheirLowerCasedImagePathInIdOrder) {
    Sleepers sleepers;
    const auto program = MakeSleeper(sleepers.dir.path(), "Watched-Sleep");
    const auto other = MakeSleeper(sleepers.dir.path(), "other-sleep");
    std::vector<int64_t> pids;
    for (int i = 0; i < 3; ++i) {
        pids.push_back(sleepers.Start(program));
    }
    sleepers.Start(other);
    std::sort(pids.begin(), pids.end());

    ProcProcessTable table;
    Identities expected;
    for (const int64_t pid : pids) {
        const auto identity = table.Identify(pid);
        ASSERT_TRUE(identity);
        expected.push_back(*identity);
    }
    const std::string pattern = (sleepers.dir.path() / "watched-sleep").string();
    EXPECT_EQ(table.FindProcesses(pattern, 100), expected);
    EXPECT_EQ(table.FindProcesses("WATCHED-SLEEP", 100), expected);
    EXPECT_EQ(table.FindProcesses("watched-sleep", 2),
              Identities(expected.begin(), expected.begin() + 2));
    EXPECT_EQ(table.FindProcesses("watched-sleep", 0), Identities{});
    EXPECT_EQ(table.FindProcesses("no-such-image-anywhere", 100), Identities{});

    const Identities everyone = table.FindProcesses("", 100000);
    EXPECT_TRUE(std::is_sorted(everyone.begin(), everyone.end(),
                               [](const auto& a, const auto& b) { return a.pid < b.pid; }));
    EXPECT_NE(std::find(everyone.begin(), everyone.end(), *table.Identify(::getpid())),
              everyone.end());
}

TEST(ProcessTable, AProcessIsKnownByItsIdAndStartTimeUntilItEnds) {
    Sleepers sleepers;
    // Parentheses and blanks in the name, as the kernel shows it in stat, must not mislead.
    const int64_t pid = sleepers.Start(MakeSleeper(sleepers.dir.path(), "a) Z (b 1 2"));
    ProcProcessTable table;
    const auto identity = table.Identify(pid);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->pid, pid);
    EXPECT_GT(identity->startTime, 0u);
    EXPECT_TRUE(table.ProcessExists(*identity));
    // The same id with another start time is another process: an id used again.
    EXPECT_FALSE(table.ProcessExists({pid, identity->startTime + 1}));
    EXPECT_FALSE(table.ProcessExists({0, 0}));
    EXPECT_FALSE(table.Identify(-1));

    ::kill(static_cast<pid_t>(pid), SIGKILL);
    EXPECT_TRUE(Eventually([&] { return !table.ProcessExists(*identity); }));
}

TEST(ProcessTable, AnEndedProcessThatWaitsToBeReapedIsNotRunning) {
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program, nullptr, nullptr, argv, nullptr), 0);
    ProcProcessTable table;
    // Not reaped: the kernel keeps it as a zombie, which has ended all the same.
    EXPECT_TRUE(Eventually([&] { return !table.Identify(pid); }));
    EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(pid)));
    EXPECT_EQ(table.FindProcesses("/usr/bin/true", 100), Identities{});
    // Its id stays its own until it is reaped, which is what the launcher relies on.
    const auto child = IdentifyChild(pid);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->pid, pid);
    EXPECT_GT(child->startTime, 0u);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// A /proc of our own making, for what the real one shows only for other users' processes and
// kernel threads.
TEST(ProcessTable, WithoutAnImageLinkTheFirstWordOfTheCommandLineIsTheImagePath) {
    TempDir proc;
    const auto addProcess = [&](int pid, const std::string& cmdline, const std::string& state) {
        const auto dir = proc.path() / std::to_string(pid);
        std::filesystem::create_directory(dir);
        WriteFile(dir / "cmdline", cmdline);
        std::string stat = std::to_string(pid) + " (name) " + state;
        for (int field = 4; field < 22; ++field) {
            // Not " " + number, which GCC 12 at -O3 takes for an overlapping copy.
            stat += ' ';
            stat += std::to_string(field);
        }
        WriteFile(dir / "stat", stat + " " + std::to_string(pid * 1000) + " 23 24\n");
    };
    addProcess(300, std::string("/USR/BIN/Mailer\0--check\0", 24), "S");
    addProcess(2, "", "I");  // a kernel thread
    addProcess(41, std::string("/usr/bin/mailer-old\0", 20), "Z");
    WriteFile(proc.path() / "self", "");
    std::filesystem::create_directory(proc.path() / "sys");

    ProcProcessTable table(proc.path());
    EXPECT_EQ(table.FindProcesses("/usr/bin/mailer", 100), (Identities{{300, 300000}}));
    EXPECT_EQ(table.FindProcesses("--check", 100), Identities{});
    EXPECT_EQ(table.FindProcesses("", 100), (Identities{{2, 2000}, {300, 300000}}));
    EXPECT_TRUE(table.ProcessExists({300, 300000}));
    EXPECT_FALSE(table.ProcessExists({41, 41000}));

    ProcProcessTable missing(proc.path() / "nothing");
    EXPECT_EQ(missing.FindProcesses("", 100), Identities{});
    EXPECT_FALSE(missing.ProcessExists({300, 300000}));
}

}  // namespace
}  // namespace dialtally
