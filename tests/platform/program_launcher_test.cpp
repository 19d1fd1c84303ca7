// Starting programs without a shell: the WinExec stand-in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>

#include <cstdlib>
#include <fstream>

#include "log/log_commands.h"
#include "platform/qt/desktop_locale.h"
#include "platform/qt/posix_program_launcher.h"
#include "tests/log/log_rig.h"
#include "tests/platform/launched_programs.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

using testing::MakeRecorder;
using testing::WaitForFile;
using Words = std::vector<std::string>;

TEST(CommandWords, SplitByTheShellsQuotingRulesWithoutExpansion) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"xdg-open", {"xdg-open"}},
        {"  gedit   -s  ", {"gedit", "-s"}},
        {"a\tb\nc", {"a", "b", "c"}},
        {"'/opt/my editor/ed' --new", {"/opt/my editor/ed", "--new"}},
        {"\"/opt/my editor/ed\"", {"/opt/my editor/ed"}},
        {"my\\ editor", {"my editor"}},
        {"pre'quoted'post", {"prequotedpost"}},
        {"''", {""}},
        {"\"a \\\"b\\\" \\$HOME \\\\ \\x\"", {"a \"b\" $HOME \\ \\x"}},
        {"'it'\\''s'", {"it's"}},
        {"echo $HOME `id` $(id) ~ *.txt", {"echo", "$HOME", "`id`", "$(id)", "~", "*.txt"}},
        {"a|b;c&d>e<f", {"a|b;c&d>e<f"}},
        {"#not-a-comment", {"#not-a-comment"}},
        {"one\\\ntwo", {"onetwo"}},
        {"one \\\n two", {"one", "two"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto words = SplitCommandWords(c.line);
        ASSERT_TRUE(words);
        EXPECT_EQ(*words, c.words);
    }
    for (const char* bad : {"'open", "\"open", "trailing\\"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SplitCommandWords(bad));
    }
}

TEST(CommandWords, AQuotedWordComesBackWhole) {
    for (const char* word : {"plain", "/opt/dial tally/dialtly", "it's", "$HOME", "a\"b", ""}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(SplitCommandWords(QuoteCommandWord(word)), Words{word});
    }
}

// Sets PATH for the test's lifetime.
class PathVariable {
  public:
    explicit PathVariable(const std::string& value) {
        if (const char* old = std::getenv("PATH")) {
            old_ = old;
        }
        setenv("PATH", value.c_str(), 1);
    }
    ~PathVariable() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

TEST(ProgramLauncher, StartsAPathInItsDirectoryWithEachArgumentWhole) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "my tools");
    const auto out = dir.path() / "out";
    const auto program = MakeRecorder(dir.path() / "my tools", "viewer", out);
    PosixProgramLauncher launcher;
    const LaunchResult result =
        launcher.Start(QuoteCommandWord(program.string()) + " -x '$HOME'",
                       {"/home/u/My Logs/DQX10.LOG", "it's \"quoted\""}, ShowState::Minimized);
    EXPECT_EQ(result, LaunchResult::Started);
    EXPECT_EQ(WaitForFile(out), (dir.path() / "my tools").string() +
                                    "\n<-x>\n<$HOME>\n<"
                                    "/home/u/My Logs/DQX10.LOG>\n<it's \"quoted\">\n");
}

TEST(ProgramLauncher, AProgramNameIsFoundOnThePathAndStartsHere) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "bin");
    const auto out = dir.path() / "out";
    MakeRecorder(dir.path() / "bin", "fake-open", out);
    PathVariable path("/nonexistent:" + (dir.path() / "bin").string());
    PosixProgramLauncher launcher;
    EXPECT_EQ(launcher.Start("fake-open", {"a b"}, ShowState::Normal), LaunchResult::Started);
    EXPECT_EQ(WaitForFile(out), std::filesystem::current_path().string() + "\n<a b>\n");
}

TEST(ProgramLauncher, ARelativePathIsTakenFromTheCurrentDirectory) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    const auto out = dir.path() / "out";
    MakeRecorder(dir.path() / "sub", "tool", out);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    PosixProgramLauncher launcher;
    const LaunchResult result = launcher.Start("sub/tool", {}, ShowState::Normal);
    std::filesystem::current_path(before);
    EXPECT_EQ(result, LaunchResult::Started);
    EXPECT_EQ(WaitForFile(out), (dir.path() / "sub").string() + "\n");
}

// Never a program found, and not a lack of memory either: the path's directory is not there.
TEST(ProgramLauncher, ARelativePathWithoutACurrentDirectoryCannotBeResolved) {
    TempDir dir;
    const auto gone = dir.path() / "gone";
    std::filesystem::create_directory(gone);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    PosixProgramLauncher launcher;
    const LaunchResult result = launcher.Start("sub/tool", {}, ShowState::Normal);
    std::filesystem::current_path(before);
    EXPECT_EQ(result, LaunchResult::PathNotFound);
}

TEST(ProgramLauncher, ALaunchTargetNamesItsProcessAndRunsWhereItIsToldTo) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "tools" / "elsewhere");
    const auto out = dir.path() / "out";
    const auto program = MakeRecorder(dir.path() / "tools", "rec", out);
    const auto here = std::filesystem::current_path();
    const struct {
        std::optional<std::filesystem::path> workingDir;
        std::filesystem::path expected;
    } cases[] = {
        {std::nullopt, dir.path() / "tools"},
        {std::filesystem::path(), here},
        {dir.path() / "tools" / "elsewhere", dir.path() / "tools" / "elsewhere"},
        {dir.path() / "gone", here},
    };
    PosixProgramLauncher launcher;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.string());
        std::filesystem::remove(out);
        const LaunchOutcome outcome =
            launcher.StartProcess(program.string() + " one", ShowState::Hidden, c.workingDir);
        EXPECT_EQ(outcome.result, LaunchResult::Started);
        EXPECT_EQ(WaitForFile(out), c.expected.string() + "\n<one>\n");
        EXPECT_EQ(ReadFile(out.string() + ".pid"), std::to_string(outcome.process.pid) + "\n");
    }
    EXPECT_EQ(launcher.StartProcess("'open", ShowState::Normal, std::nullopt).result,
              LaunchResult::FileNotFound);
    const LaunchOutcome missing =
        launcher.StartProcess((dir.path() / "missing").string(), ShowState::Normal, {});
    EXPECT_EQ(missing.result, LaunchResult::FileNotFound);
    EXPECT_EQ(missing.process.pid, 0);
}

// The window states reach X Toolkit programs only: anything else keeps its command line.
TEST(ProgramLauncher, OnlyXToolkitProgramsAreTakenForOnesThatKnowWindowStates) {
    TempDir dir;
    const auto script = MakeRecorder(dir.path(), "script", dir.path() / "out");
    WriteFile(dir.path() / "named", std::string("\x7f"
                                                "ELF\0libXt.so.6\0",
                                                16));
    WriteFile(dir.path() / "not-elf", std::string("#!\0libXt.so.6\0", 14));
    EXPECT_TRUE(LinksXToolkit("/usr/bin/xmessage"));
    EXPECT_TRUE(LinksXToolkit(dir.path() / "named"));
    for (const auto& other : {std::filesystem::path("/bin/sh"), script, dir.path() / "not-elf",
                              dir.path() / "missing"}) {
        SCOPED_TRACE(other.string());
        EXPECT_FALSE(LinksXToolkit(other));
    }
}

TEST(ProgramLauncher, FailuresGiveTheirResultCodesAndStartNothing) {
    TempDir dir;
    const auto plain = dir.path() / "plain.txt";
    std::ofstream(plain) << "not a program\n";
    const auto noFormat = dir.path() / "noformat";
    std::ofstream(noFormat) << std::string(
        "\x7f"
        "ELFgarbage",
        11);
    std::filesystem::permissions(noFormat, std::filesystem::perms(0755));
    PathVariable path((dir.path()).string());
    const struct {
        std::string line;
        LaunchResult expected;
    } cases[] = {
        {"", LaunchResult::FileNotFound},
        {"   ", LaunchResult::FileNotFound},
        {"''", LaunchResult::FileNotFound},
        {"'unclosed", LaunchResult::FileNotFound},
        {"no-such-program-anywhere", LaunchResult::FileNotFound},
        {(dir.path() / "missing").string(), LaunchResult::FileNotFound},
        {QuoteCommandWord((dir.path() / "no dir" / "prog").string()), LaunchResult::PathNotFound},
        {(plain / "prog").string(), LaunchResult::PathNotFound},
        {plain.string(), LaunchResult::AccessDenied},
        {dir.path().string(), LaunchResult::AccessDenied},
        {noFormat.string(), LaunchResult::BadFormat},
        {"plain.txt", LaunchResult::FileNotFound},  // on PATH, but not a program
    };
    PosixProgramLauncher launcher;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LaunchResult result = launcher.Start(c.line, {}, ShowState::Normal);
        EXPECT_EQ(result, c.expected);
    }
}

// Without a session bus the meter marks the bus address unusable for itself only: a program it
// starts finds its bus, or starts one, as it would have without the meter; the rest of the
// environment is passed on.
TEST(ProgramLauncher, AStartedProgramGetsTheEnvironmentWithoutTheMetersNoBusMark) {
    TempDir dir;
    const auto out = dir.path() / "out";
    const auto program = dir.path() / "env-probe";
    std::ofstream(program) << "#!/bin/sh\n"
                           << "echo \"${DBUS_SESSION_BUS_ADDRESS-unset} $DIALTALLY_PROBE\" > '"
                           << out.string() << ".part'\n"
                           << "/bin/mv '" << out.string() << ".part' '" << out.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string kept = old != nullptr ? old : "";
    ::setenv("DIALTALLY_PROBE", "passed-on", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    PosixProgramLauncher launcher;
    EXPECT_EQ(launcher.Start(QuoteCommandWord(program.string()), {}, ShowState::Normal),
              LaunchResult::Started);
    EXPECT_EQ(WaitForFile(out), "unset passed-on\n");
    ::unsetenv("DIALTALLY_PROBE");
    if (old != nullptr) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

TEST(ProgramLauncher, AStartedProgramLeavesNoZombie) {
    TempDir dir;
    const auto out = dir.path() / "out";
    MakeRecorder(dir.path(), "quick", out);
    PosixProgramLauncher launcher;
    ASSERT_EQ(launcher.Start((dir.path() / "quick").string(), {}, ShowState::Normal),
              LaunchResult::Started);
    WaitForFile(out);
    // Our own children only: no ended child may stay unreaped for long.
    bool zombie = true;
    for (int i = 0; i < 200 && zombie; ++i) {
        QTest::qWait(10);
        zombie = false;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string pid = entry.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            const std::string status = ReadFile(entry.path() / "stat");
            const auto close = status.rfind(')');
            if (close == std::string::npos || close + 5 > status.size()) {
                continue;
            }
            const char state = status[close + 2];
            const long parent = std::strtol(status.c_str() + close + 4, nullptr, 10);
            if (state == 'Z' && parent == ::getpid()) {
                zombie = true;
            }
        }
    }
    EXPECT_FALSE(zombie);
}

// Hears of ends, as the launch watch does.
struct RecordedEnds final : ProcessEndListener {
    void ProcessEnded(const ProcessIdentity& process) override { ended.push_back(process); }
    std::vector<ProcessIdentity> ended;
};

// A started program is reaped as it ends, and each listener hears of it then, with the
// identity the start gave; one removed hears no more.
TEST(ProgramLauncher, AnEndedProgramIsReapedAndToldToEachListener) {
    PosixProgramLauncher launcher;
    RecordedEnds first;
    RecordedEnds second;
    launcher.AddEndListener(first);
    launcher.AddEndListener(second);
    const LaunchOutcome started = launcher.StartProcess("/bin/true", ShowState::Normal, {});
    ASSERT_EQ(started.result, LaunchResult::Started);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.ended.empty(); }, 20000));
    EXPECT_EQ(first.ended, std::vector<ProcessIdentity>{started.process});
    EXPECT_EQ(second.ended, first.ended);
    // Reaped: no longer a child of ours to wait for.
    EXPECT_EQ(::waitpid(static_cast<pid_t>(started.process.pid), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);

    launcher.RemoveEndListener(second);
    ASSERT_EQ(launcher.Start("/bin/true", {}, ShowState::Normal), LaunchResult::Started);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.ended.size() == 2; }, 20000));
    EXPECT_EQ(second.ended.size(), 1U);
}

// Edit and View of the log through the real profile and launcher: the editor from win.ini, and
// a log path with blanks that reaches the programs as one argument.
TEST(ProgramLauncher, TheLogCommandsHandTheLogPathOverWhole) {
    testing::LogRig rig;
    const auto programDir = rig.Dir() / "my dial tally";
    std::filesystem::create_directory(programDir);
    const auto editorOut = rig.Dir() / "editor.out";
    const auto viewerOut = rig.Dir() / "viewer.out";
    const auto editor = MakeRecorder(rig.Dir(), "editor", editorOut);
    const auto viewer = MakeRecorder(programDir, "dialtly", viewerOut);
    WriteFile(programDir / "win.ini", "[Extensions]\ntxt=" + editor.string() + " ^.txt\n");
    SystemDesktopProfile profile(programDir, "C");
    SessionLogRecorder log(rig.account, rig.setups, rig.settings, rig.store, rig.time, profile,
                           programDir, {}, rig.traffic);
    log.RemakeLogPath();
    PosixProgramLauncher launcher;
    LogCommands commands(log, profile, launcher, viewer);
    commands.EditLog();
    commands.ViewLog();
    const std::string logPath = (programDir / "DQX10.LOG").string();
    EXPECT_EQ(WaitForFile(editorOut), rig.Dir().string() + "\n<" + logPath + ">\n");
    EXPECT_EQ(WaitForFile(viewerOut), programDir.string() + "\n<" + logPath + ">\n");
}

}  // namespace
}  // namespace dialtally
