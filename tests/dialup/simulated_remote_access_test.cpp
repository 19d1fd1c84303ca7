// The simulated modem: its script, and the calls it makes of it.
#include "dialup/simulated_remote_access.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "dialup/remote_access_codes.h"
#include "tests/dialup/dial_event_log.h"

namespace dialtally {
namespace {

using namespace std::chrono_literals;
using testing::DialEventLog;
using Step = testing::DialStep;
using Steps = testing::DialSteps;

TEST(SimulatedScript, ReadsOutcomesDelaysSpeedsDropsAndInterfaces) {
    const auto parsed = ParseSimulatedScript(
        " busy;noanswer 2 ; connect 3 28800 drop 60 iface ppp0; "
        "connect 0.5 drop 1;authfail 0; connect 1 iface sim7");
    const auto* script = std::get_if<SimulatedScript>(&parsed);
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(script->needsCredentials);
    const std::vector<SimulatedCall>* calls = &script->calls;
    ASSERT_EQ(calls->size(), 6U);
    EXPECT_EQ((*calls)[0].error, DialError::LineBusy);
    EXPECT_EQ((*calls)[0].after, 1s);
    EXPECT_EQ((*calls)[1].error, DialError::NoAnswer);
    EXPECT_EQ((*calls)[1].after, 2s);
    EXPECT_EQ((*calls)[2].error, DialError::None);
    EXPECT_EQ((*calls)[2].after, 3s);
    EXPECT_EQ((*calls)[2].speed, "28800");
    EXPECT_EQ((*calls)[2].dropAfter, std::optional(60000ms));
    EXPECT_EQ((*calls)[2].interfaceName, "ppp0");
    EXPECT_EQ((*calls)[3].after, 500ms);
    EXPECT_EQ((*calls)[3].speed, "");
    EXPECT_EQ((*calls)[3].dropAfter, std::optional(1000ms));
    EXPECT_EQ((*calls)[4].error, DialError::AuthenticationFailure);
    EXPECT_EQ((*calls)[4].after, 0ms);
    EXPECT_EQ((*calls)[5].speed, "");
    EXPECT_EQ((*calls)[5].interfaceName, "sim7");
}

TEST(SimulatedScript, NamesTheFirstWordItDoesNotUnderstand) {
    const struct {
        const char* script;
        const char* word;
    } cases[] = {
        {"ring", "ring"},
        {"busy soon", "soon"},
        {"connect", "connect"},
        {"connect -1", "-1"},
        {"connect 1 x drop", "drop"},
        {"connect 1 x y", "y"},
        {"busy;", "an empty call"},
        {"", "an empty call"},
        {"connect 1 iface", "iface"},
        {"connect 1 iface a b", "b"},
        {"nocredentials", "an empty call"},
        {"nocredentials 1; busy", "nocredentials"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = ParseSimulatedScript(c.script);
        const auto* word = std::get_if<std::string>(&parsed);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(*word, c.word);
    }
}

struct SimulatedRig {
    explicit SimulatedRig(std::string script) : service(std::move(script)) {}
    ConnectionHandle Dial(DialError expected = DialError::None,
                          std::string entry = kSimulatedEntry) {
        ConnectionHandle handle = kNoConnection;
        const RasResult<ConnectionHandle> dialled =
            service.Dial({entry, "", "*", "bob", "pw", "*"}, &events);
        handle = dialled.value;
        EXPECT_EQ(dialled.error, expected);
        return handle;
    }
    bool WaitForSteps(size_t count) {
        return QTest::qWaitFor([&] { return events.steps.size() >= count; }, 10000);
    }
    DialEventLog events;
    SimulatedRemoteAccess service;
};

TEST(SimulatedModem, CallsGoAsTheScriptSaysTheLastOneRepeating) {
    SimulatedRig rig("busy 0; authfail 0; connect 0 14400");
    const Steps expected[] = {
        {{DialState::ConnectDevice}, {DialState::ConnectDevice, DialError::LineBusy}},
        {{DialState::ConnectDevice},
         {DialState::AllDevicesConnected},
         {DialState::Authenticate},
         {DialState::Authenticate, DialError::AuthenticationFailure}},
        {{DialState::ConnectDevice},
         {DialState::AllDevicesConnected},
         {DialState::Authenticate},
         {DialState::Authenticated},
         {DialState::Connected}},
        {{DialState::ConnectDevice},
         {DialState::AllDevicesConnected},
         {DialState::Authenticate},
         {DialState::Authenticated},
         {DialState::Connected}},
    };
    for (const Steps& steps : expected) {
        rig.events.steps.clear();
        const ConnectionHandle call = rig.Dial();
        ASSERT_TRUE(rig.WaitForSteps(steps.size()));
        EXPECT_EQ(rig.events.steps, steps);
        const RasResult<ConnectionStatus> status = rig.service.GetConnectStatus(call);
        ASSERT_TRUE(status.ok());
        EXPECT_EQ(status.value.state, steps.back().error == DialError::None
                                          ? DialState::Connected
                                          : DialState::Disconnected);
        EXPECT_EQ(rig.service.HangUp(call), DialError::None);
        EXPECT_EQ(rig.service.GetConnectStatus(call).error, DialError::InvalidHandle);
    }
}

TEST(SimulatedModem, ADroppedConnectionShowsInItsStatusOnly) {
    SimulatedRig rig("connect 0 28800 drop 0.1 iface sim0");
    const ConnectionHandle call = rig.Dial();
    ConnectionStatus status;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (const auto now = rig.service.GetConnectStatus(call); now.ok()) {
                status = now.value;
            }
            return status.state == DialState::Disconnected;
        },
        10000));
    EXPECT_EQ(status.error, DialError::RemoteDisconnection);
    EXPECT_EQ(status.speed, "28800");
    EXPECT_EQ(status.interfaceName, "sim0");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::Connected}));
}

TEST(SimulatedModem, HungUpCallsReportNothingMore) {
    SimulatedRig rig("connect 0.05");
    const ConnectionHandle call = rig.Dial();
    rig.service.HangUp(call);
    QTest::qWait(200);
    EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice}}));
}

TEST(SimulatedModem, RefusesOtherEntriesAndAScriptItCannotRead) {
    SimulatedRig rig("connect soon");
    rig.Dial(DialError::EntryNotFound, "My Provider");
    rig.Dial(DialError::DeviceError);
    std::string text;
    ASSERT_TRUE(rig.service.ErrorString(DialError::DeviceError, text));
    EXPECT_NE(text.find("\"soon\""), std::string::npos) << text;
}

TEST(SimulatedModem, ItsEntryNeedsCredentialsUnlessTheScriptSaysOtherwise) {
    const struct {
        const char* script;
        const char* entry;
        bool needs;
    } cases[] = {
        {"connect 1", kSimulatedEntry, true},
        {"nocredentials; connect 1", kSimulatedEntry, false},
        {"busy; nocredentials ;connect 1", kSimulatedEntry, false},
        {"nocredentials; connect 1", "My Provider", true},
        {"nocredentials; connect soon", kSimulatedEntry, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        SimulatedRemoteAccess service(c.script);
        EXPECT_EQ(service.NeedsCredentials(c.entry), c.needs);
    }
    SimulatedRig rig("nocredentials; connect 0");
    rig.Dial();
    EXPECT_TRUE(rig.WaitForSteps(5));
}

TEST(SimulatedModem, ListsItsEntryAskingForMoreRoomWhenThereIsNone) {
    SimulatedRig rig("busy");
    std::vector<EntryName> records;
    RasResult<EntryCount> listed = rig.service.ListEntries(records);
    EXPECT_EQ(listed.error, DialError::BufferTooSmall);
    EXPECT_EQ(listed.value.needed, 1U);
    EXPECT_EQ(listed.value.count, 0U);
    records.resize(listed.value.needed);
    listed = rig.service.ListEntries(records);
    EXPECT_EQ(listed.error, DialError::None);
    EXPECT_EQ(listed.value.count, 1U);
    EXPECT_EQ(records[0].name, kSimulatedEntry);
}

}  // namespace
}  // namespace dialtally
