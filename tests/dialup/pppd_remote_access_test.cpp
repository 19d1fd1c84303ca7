// The pppd service against a fake pppd that replays recorded transcripts, and against the real
// pppd as far as it gets on a machine without PPP.
#include "dialup/pppd_remote_access.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>

#include "dialup/remote_access_codes.h"
#include "tests/dialup/dial_event_log.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

using testing::DialEventLog;
using Step = testing::DialStep;
using Steps = testing::DialSteps;

const std::filesystem::path kTestDir = DIALUP_TEST_DIR;
constexpr const char* kPassword = "s3cret-Pa55";

// A peers directory with an entry for every transcript, and a fake pppd that replays them.
struct PppdRig {
    explicit PppdRig(std::filesystem::path program = kTestDir / "fake_pppd")
        : service({std::move(program), dir.path() / "peers"}) {
        std::filesystem::create_directory(dir.path() / "peers");
        std::filesystem::create_directory(dir.path() / "record");
        for (const auto& transcript :
             std::filesystem::directory_iterator(kTestDir / "transcripts")) {
            WriteFile(dir.path() / "peers" / transcript.path().filename(), "# a peer\n");
        }
        ::setenv("FAKE_PPPD_TRANSCRIPTS", (kTestDir / "transcripts").c_str(), 1);
        ::setenv("FAKE_PPPD_RECORD", (dir.path() / "record").c_str(), 1);
    }

    ConnectionHandle Dial(const std::string& entry, DialError expected = DialError::None) {
        ConnectionHandle handle = kNoConnection;
        const RasResult<ConnectionHandle> dialled =
            service.Dial({entry, "", "*", "alice", kPassword, "*"}, &events);
        handle = dialled.value;
        EXPECT_EQ(dialled.error, expected);
        return handle;
    }
    DialState StateOf(ConnectionHandle handle) {
        return service.GetConnectStatus(handle).value.state;
    }
    bool WaitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 15000);
    }
    bool WaitUntilGone(ConnectionHandle handle) {
        return WaitFor(
            [&] { return service.GetConnectStatus(handle).error == DialError::InvalidHandle; });
    }
    std::string Recorded(const char* name) { return ReadFile(dir.path() / "record" / name); }

    TempDir dir;
    DialEventLog events;
    PppdRemoteAccess service;
};

TEST(PppdReplay, FailedCallsReportTheStateReachedAndTheError) {
    const struct {
        const char* transcript;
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

    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    EXPECT_EQ(rig.service.HangUp(call), DialError::AlreadyDisconnecting);
    EXPECT_TRUE(rig.WaitUntilGone(call));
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
    ASSERT_TRUE(rig.WaitFor([&] { return !rig.Recorded("pid").empty(); }));
    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    EXPECT_TRUE(rig.WaitUntilGone(call));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice}}));
}

TEST(PppdReplay, PasswordArrivesThroughItsPipeOnly) {
    PppdRig rig;
    const ConnectionHandle call = rig.Dial("hung-up");
    ASSERT_TRUE(rig.WaitFor([&] { return rig.StateOf(call) == DialState::Connected; }));
    EXPECT_EQ(rig.Recorded("password"), kPassword);
    EXPECT_EQ(rig.Recorded("words"),
              "call\nhung-up\nnodetach\nlogfd\n2\nuser\nalice\npasswordfd\n3\n");
    const std::string pid = std::to_string(std::stoi(rig.Recorded("pid")));
    for (const char* file : {"cmdline", "environ"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadFile(std::filesystem::path("/proc") / pid / file);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find(kPassword), std::string::npos);
    }
    rig.service.HangUp(call);
    EXPECT_TRUE(rig.WaitUntilGone(call));
}

TEST(PppdService, CallsThatCannotStartSayWhy) {
    TempDir other;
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

bool ThisUserMayRun(const std::filesystem::path& program) {
    return ::access(program.c_str(), X_OK) == 0;
}

// It takes our words and reports through our log pipe; it stops at the entry, which it reads
// from its own peers directory, where this test put none.
TEST(RealPppd, AnEntryItCannotReadFailsWithItsOwnWords) {
    if (!std::filesystem::exists(kRealPppd)) {
        GTEST_SKIP() << "pppd is not installed";
    }
    if (!ThisUserMayRun(kRealPppd)) {
        GTEST_SKIP() << "this user may not run " << kRealPppd;
    }
    PppdRig rig(kRealPppd);
    const std::string entry = "dialtally-test-" + std::to_string(::getpid());
    WriteFile(rig.dir.path() / "peers" / entry, "# not in /etc/ppp/peers\n");
    rig.Dial(entry);
    ASSERT_TRUE(rig.WaitFor([&] { return rig.events.steps.size() == 2; }));
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::ConnectDevice, DialError::DeviceError}));
    std::string text;
    rig.service.ErrorString(DialError::DeviceError, text);
    EXPECT_NE(text.find("/etc/ppp/peers/" + entry), std::string::npos) << text;
}

TEST(RealPppd, AUserWhoMayNotRunItIsToldSoAtTheCall) {
    if (!std::filesystem::exists(kRealPppd)) {
        GTEST_SKIP() << "pppd is not installed";
    }
    if (ThisUserMayRun(kRealPppd)) {
        GTEST_SKIP() << "this user may run " << kRealPppd;
    }
    PppdRig rig(kRealPppd);
    EXPECT_EQ(rig.Dial("busy", DialError::DiallerNotPermitted), kNoConnection);
    EXPECT_TRUE(rig.events.steps.empty());
    std::string text;
    ASSERT_TRUE(rig.service.ErrorString(DialError::DiallerNotPermitted, text));
    EXPECT_EQ(text, "You are not allowed to run the dialler program (/usr/sbin/pppd).");
}

}  // namespace
}  // namespace dialtally
