// The pppd service against a fake pppd that replays recorded transcripts, and against the real
// pppd as far as it gets on a machine without PPP.
#include "dialup/pppd_remote_access.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>

#include "dialup/connect_progress.h"
#include "dialup/remote_access_codes.h"
#include "tests/dialup/dial_event_log.h"
#include "tests/dialup/outside_pppd.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

using testing::DialEventLog;
using Step = testing::DialStep;
using Steps = testing::DialSteps;

// Drives PppdRemoteAccess through whole calls: a rig builds the directories and the service, Dial
// starts a program, and the tests let the Qt event loop run until the expected steps or status
// appear. Progress is read in two ways, as steps collected in the event log and as the status of
// the handle, which outlives the call's end until it is hung up. The rig's environment variables
// hold for the whole process, so a new rig redirects the fake pppd of later calls.
const std::filesystem::path kTestDir = DIALUP_TEST_DIR;
constexpr const char* kPassword = "s3cret-Pa55";

// A peers directory of the test's own with an entry for every transcript, a fake pppd that
// replays them, and the places where a pppd shows itself. The system's peers directory, where
// `pppd call` reads, is another one unless the entries are listed from it.
enum class Listed { OwnDirectory, SystemDirectory };

// Members are built in the order they are declared: dir and paths must exist before service, whose
// initialiser calls PathsIn, which reads the one and fills the other. service comes last and so is
// destroyed first, while the event log it was given and the directory are still there.
struct PppdRig {
    explicit PppdRig(std::filesystem::path program = kTestDir / "fake_pppd",
                     Listed listed = Listed::OwnDirectory)
        : service(PathsIn(dir.path(), std::move(program), listed)) {
        // An entry is named after its transcript, so dialling "busy" replays the transcript
        // "busy"; the file itself needs no options.
        for (const auto& transcript :
             std::filesystem::directory_iterator(kTestDir / "transcripts")) {
            WriteFile(dir.path() / "peers" / transcript.path().filename(), "# a peer\n");
        }
        ::setenv("FAKE_PPPD_TRANSCRIPTS", (kTestDir / "transcripts").c_str(), 1);
        ::setenv("FAKE_PPPD_RECORD", (dir.path() / "record").c_str(), 1);
        ::setenv("FAKE_PPPD_SYSTEM_PEERS", paths.peers.system.c_str(), 1);
    }
    // Runs while service is being initialised, so it may touch only members declared before it. It
    // keeps the paths in the rig as well as returning them, because the constructor body and a
    // test look up the peers directories later.
    PppdPaths PathsIn(const std::filesystem::path& root, std::filesystem::path program,
                      Listed listed) {
        paths.program = std::move(program);
        paths.peers.listed = root / "peers";
        // With SystemDirectory both names point at root/peers. Otherwise the system's directory is
        // root/system, where the rig writes no entries, so a call by name would find none there.
        paths.peers.system = listed == Listed::SystemDirectory ? root / "peers" : root / "system";
        for (const auto& directory : {paths.peers.listed, paths.peers.system, root / "record"}) {
            std::filesystem::create_directories(directory);
        }
        paths.traces = testing::TracesIn(root);
        return paths;
    }

    // Starts a call and checks how the start itself went; a later failure arrives through events
    // or the status. The check is an EXPECT, so the handle is returned in either case and callers
    // can compare a refused call with kNoConnection.
    ConnectionHandle Dial(const std::string& entry, DialError expected = DialError::None) {
        ConnectionHandle handle = kNoConnection;
        const RasResult<ConnectionHandle> dialled =
            service.Dial({entry, "", "*", "alice", kPassword, "*"}, &events);
        handle = dialled.value;
        EXPECT_EQ(dialled.error, expected);
        return handle;
    }
    // Ignores the error of the query, so it fits only a handle the service still knows;
    // WaitUntilGone is for one being freed.
    DialState StateOf(ConnectionHandle handle) {
        return service.GetConnectStatus(handle).value.state;
    }
    // Processes Qt events while it waits, for at most 15 seconds, so that work done from the event
    // loop goes on. It returns false on timeout, hence the asserts around it.
    bool WaitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 15000);
    }
    // A call that ended by itself keeps its handle, so for such a call this comes true only after
    // HangUp.
    bool WaitUntilGone(ConnectionHandle handle) {
        return WaitFor(
            [&] { return service.GetConnectStatus(handle).error == DialError::InvalidHandle; });
    }
    std::string Recorded(const char* name) { return ReadFile(dir.path() / "record" / name); }

    TempDir dir;
    PppdPaths paths;
    DialEventLog events;
    PppdRemoteAccess service;
};

TEST(PppdReplay, FailedCallsReportTheStateReachedAndTheError) {
    const struct {
        const char* transcript;
        // The last step repeats the state reached and adds the error: a busy line gives
        // ConnectDevice twice, the second time with LineBusy.
        Steps steps;
    } cases[] = {
        {"busy", {{DialState::ConnectDevice}, {DialState::ConnectDevice, DialError::LineBusy}}},
        {"no-answer",
         {{DialState::ConnectDevice}, {DialState::ConnectDevice, DialError::NoAnswer}}},
        {"auth-rejected",
         {{DialState::ConnectDevice},
          {DialState::AllDevicesConnected},
          {DialState::Authenticate},
          {DialState::Authenticate, DialError::AuthenticationFailure}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transcript);
        PppdRig rig;
        const ConnectionHandle call = rig.Dial(c.transcript);
        ASSERT_TRUE(rig.WaitFor([&] { return rig.events.steps.size() == c.steps.size(); }));
        EXPECT_EQ(rig.events.steps, c.steps);
        const RasResult<ConnectionStatus> failed = rig.service.GetConnectStatus(call);
        ASSERT_TRUE(failed.ok());
        const ConnectionStatus& status = failed.value;
        // The status has moved on to Disconnected, although the last step still names the state
        // where the call broke off.
        EXPECT_EQ(status.state, DialState::Disconnected);
        EXPECT_EQ(status.error, c.steps.back().error);
        // A failed call waits for its hang-up, which frees it at once.
        EXPECT_EQ(rig.service.HangUp(call), DialError::None);
        EXPECT_EQ(rig.service.GetConnectStatus(call).error, DialError::InvalidHandle);
    }
}

TEST(PppdReplay, ConnectedThenHungUpByUs) {
    PppdRig rig;
    const ConnectionHandle call = rig.Dial("hung-up");
    ASSERT_TRUE(rig.WaitFor([&] { return rig.events.steps.size() == 5; }));
    EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice},
                                       {DialState::AllDevicesConnected},
                                       {DialState::Authenticate},
                                       {DialState::Authenticated},
                                       {DialState::Connected}}));
    EXPECT_EQ(rig.service.GetConnectStatus(call).value.speed, "28800");
    EXPECT_EQ(rig.service.GetConnectStatus(call).value.interfaceName, "ppp0");
    EXPECT_EQ(rig.service.EntryConnection("hung-up").interfaceName, "ppp0");
    EXPECT_FALSE(rig.service.EntryConnection("dropped").up);

    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    // The entry is down as soon as the hang-up is asked for, while the handle lives on a little
    // longer; a second HangUp in between is answered with AlreadyDisconnecting.
    EXPECT_FALSE(rig.service.EntryConnection("hung-up").up);
    EXPECT_EQ(rig.service.HangUp(call), DialError::AlreadyDisconnecting);
    EXPECT_TRUE(rig.WaitUntilGone(call));
    // Delivers what may still be queued, so that a late step would show in the count below.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.events.steps.size(), 5U);
}

TEST(PppdReplay, ConnectedThenDroppedByThePeer) {
    PppdRig rig;
    const ConnectionHandle call = rig.Dial("dropped");
    ASSERT_TRUE(rig.WaitFor([&] { return rig.StateOf(call) == DialState::Connected; }));
    ASSERT_TRUE(rig.WaitFor([&] { return rig.StateOf(call) == DialState::Disconnected; }));
    EXPECT_EQ(rig.service.GetConnectStatus(call).value.error, DialError::RemoteDisconnection);
    // The connection's caller has gone: the drop is seen through the status, not as a step.
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::Connected}));
    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    EXPECT_EQ(rig.service.GetConnectStatus(call).error, DialError::InvalidHandle);
}

TEST(PppdReplay, HangUpWhileChatDialsIsNoFailure) {
    PppdRig rig;
    const ConnectionHandle call = rig.Dial("cancelled");
    // The recorded pid shows that the fake is running; without this wait the hang-up could come
    // before the program had got that far.
    ASSERT_TRUE(rig.WaitFor([&] { return !rig.Recorded("pid").empty(); }));
    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    EXPECT_TRUE(rig.WaitUntilGone(call));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice}}));
}

// pppd trusts the files of its own peers directory with privileged options, so those are
// called by name; an entry listed from anywhere else is dialled from its own file.
TEST(PppdReplay, TheCallReadsTheFileThatWasListed) {
    for (const Listed listed : {Listed::OwnDirectory, Listed::SystemDirectory}) {
        SCOPED_TRACE(listed == Listed::OwnDirectory ? "own directory" : "system directory");
        PppdRig rig(kTestDir / "fake_pppd", listed);
        const ConnectionHandle call = rig.Dial("hung-up");
        ASSERT_TRUE(rig.WaitFor([&] { return rig.StateOf(call) == DialState::Connected; }));
        const std::string peer = listed == Listed::OwnDirectory
                                     ? "file\n" + (rig.paths.peers.listed / "hung-up").string()
                                     : std::string("call\nhung-up");
        // One word to a line. The password is not among them: pppd is told to read it from
        // descriptor 3 and to log to descriptor 2.
        EXPECT_EQ(rig.Recorded("words"),
                  peer + "\nnodetach\nlogfd\n2\nuser\nalice\npasswordfd\n3\n");
        rig.service.HangUp(call);
        EXPECT_TRUE(rig.WaitUntilGone(call));
    }
}

TEST(PppdReplay, PasswordArrivesThroughItsPipeOnly) {
    PppdRig rig;
    const ConnectionHandle call = rig.Dial("hung-up");
    // A connected process is still running, so its /proc files can be read; the hang-up has to
    // come after that.
    ASSERT_TRUE(rig.WaitFor([&] { return rig.StateOf(call) == DialState::Connected; }));
    EXPECT_EQ(rig.Recorded("password"), kPassword);
    // Through a number and back, so that a line end in the record does not get into the path.
    const std::string pid = std::to_string(std::stoi(rig.Recorded("pid")));
    for (const char* file : {"cmdline", "environ"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadFile(std::filesystem::path("/proc") / pid / file);
        // Without this, a file that could not be read would pass the search below.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find(kPassword), std::string::npos);
    }
    rig.service.HangUp(call);
    EXPECT_TRUE(rig.WaitUntilGone(call));
}

TEST(PppdReplay, PppdsOwnWordsKeepTheirCaseInTheDialogsText) {
    PppdRig rig;
    rig.Dial("bad-option");
    ASSERT_TRUE(rig.WaitFor([&] { return rig.events.steps.size() == 2; }));
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::ConnectDevice, DialError::DeviceError}));
    std::string text;
    ASSERT_TRUE(rig.service.ErrorString(DialError::DeviceError, text));
    // Only the service's own sentence gets capitals. The path and the option in the brackets stay
    // as pppd wrote them, since a path in another case would name another file.
    EXPECT_EQ(FormatDialError(text),
              "The Modem Or The Dialler Reported An Error (/usr/sbin/pppd: In file "
              "/home/Ann/peers/ISP: unrecognized option 'Crtscts2').");
}

TEST(PppdService, CallsThatCannotStartSayWhy) {
    TempDir other;
    // This file exists but may not be executed, which must be told apart from a program that is
    // missing.
    WriteFile(other.path() / "not-executable", "#!/bin/sh\n");
    const struct {
        std::filesystem::path program;
        const char* entry;
        DialError error;
        const char* textPart;
    } cases[] = {
        {kTestDir / "fake_pppd", "no-such-entry", DialError::EntryNotFound, "no dial-up entry"},
        {kTestDir / "fake_pppd", "../busy", DialError::EntryNotFound, "no dial-up entry"},
        {other.path() / "missing-pppd", "busy", DialError::DiallerMissing, "missing-pppd"},
        {other.path() / "not-executable", "busy", DialError::DiallerNotPermitted, "not-executable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        PppdRig rig(c.program);
        EXPECT_EQ(rig.Dial(c.entry, c.error), kNoConnection);
        std::string text;
        ASSERT_TRUE(rig.service.ErrorString(c.error, text));
        EXPECT_NE(text.find(c.textPart), std::string::npos) << text;
    }
}

TEST(PppdService, UnknownHandlesAreRefused) {
    PppdRig rig;
    EXPECT_EQ(rig.service.GetConnectStatus(77).error, DialError::InvalidHandle);
    EXPECT_EQ(rig.service.HangUp(77), DialError::InvalidHandle);
}

// The real pppd, as far as each user gets with it on a machine without PPP. Debian installs it
// 4754 root:dip: a user outside that group may not start it at all.
const std::filesystem::path kRealPppd = "/usr/sbin/pppd";

// access() judges by the real user. The two tests below skip on opposite answers, so a user gets
// past the skips of at most one of them.
bool ThisUserMayRun(const std::filesystem::path& program) {
    return ::access(program.c_str(), X_OK) == 0;
}

// It takes our words and reports through our log pipe; it reads the entry from the directory the
// test listed it from, and stops at an option it does not know, naming the file as it wrote it.
TEST(RealPppd, AnEntryOfAnotherDirectoryIsReadFromItsFile) {
    if (!std::filesystem::exists(kRealPppd)) {
        GTEST_SKIP() << "pppd is not installed";
    }
    if (!ThisUserMayRun(kRealPppd)) {
        GTEST_SKIP() << "this user may not run " << kRealPppd;
    }
    PppdRig rig(kRealPppd);
    const std::string entry = "Dialtally-Test-" + std::to_string(::getpid());
    WriteFile(rig.dir.path() / "peers" / entry, "dialtally-unknown-option\n");
    // pppd stops at the unknown option, so no modem is needed and the call fails in its first
    // state.
    rig.Dial(entry);
    ASSERT_TRUE(rig.WaitFor([&] { return rig.events.steps.size() == 2; }));
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::ConnectDevice, DialError::DeviceError}));
    std::string text;
    rig.service.ErrorString(DialError::DeviceError, text);
    const std::string file = (rig.dir.path() / "peers" / entry).string();
    EXPECT_NE(text.find("In file " + file + ": unrecognized option 'dialtally-unknown-option'"),
              std::string::npos)
        << text;
    // The dialog's capitalisation leaves pppd's words as they were.
    EXPECT_NE(FormatDialError(text).find(file), std::string::npos) << FormatDialError(text);
}

TEST(RealPppd, AUserWhoMayNotRunItIsToldSoAtTheCall) {
    if (!std::filesystem::exists(kRealPppd)) {
        GTEST_SKIP() << "pppd is not installed";
    }
    if (ThisUserMayRun(kRealPppd)) {
        GTEST_SKIP() << "this user may run " << kRealPppd;
    }
    PppdRig rig(kRealPppd);
    // "busy" is an entry of the rig, so the refusal is about the program and not the entry, and it
    // comes before any step is reported.
    EXPECT_EQ(rig.Dial("busy", DialError::DiallerNotPermitted), kNoConnection);
    EXPECT_TRUE(rig.events.steps.empty());
    std::string text;
    ASSERT_TRUE(rig.service.ErrorString(DialError::DiallerNotPermitted, text));
    EXPECT_EQ(text, "You are not allowed to run the dialler program (/usr/sbin/pppd).");
}

}  // namespace
}  // namespace dialtally
