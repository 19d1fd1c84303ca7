// The NetworkManager dial-up service against a mock NetworkManager on a private bus.
#include "dialup/networkmanager_remote_access.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QTest>

#include "dialup/networkmanager_bus.h"
#include "dialup/networkmanager_states.h"
#include "dialup/pppd_remote_access.h"
#include "dialup/remote_access_codes.h"
#include "dialup/remote_access_factory.h"
#include "tests/dialup/dial_event_log.h"
#include "tests/dialup/networkmanager_mock.h"
#include "tests/dialup/private_bus.h"

namespace dialtally {
namespace {

using testing::DialEventLog;
using testing::MockNetworkManager;
using testing::PrivateBus;
using Step = testing::DialStep;
using Steps = testing::DialSteps;

// Checks how the service lists, dials, follows and hangs up dial-up connections, and whom it tells
// a password, with a mock playing NetworkManager on a private bus. Dial returns a handle; the test
// then pushes device and connection states into the mock, the service turns the resulting signals
// into steps in `events`, and GetConnectStatus tells the state by handle until HangUp retires it.
// The Qt event loop delivers those signals, so a test waits with qWaitFor before it checks what
// they cause. Tests built on the rig skip themselves when the mock could not start.
struct NetworkManagerRig {
    explicit NetworkManagerRig(const QString& parameters = "{}")
        : mock(parameters), service(mock.Bus()) {}

    // Sixteen records leave room to spare for the five entries of the default mock. A list that
    // did not fit would come back as BufferTooSmall and fail the check here.
    std::vector<std::string> Entries() {
        std::vector<EntryName> records(16);
        RasResult<EntryCount> listed = service.ListEntries(records);
        EXPECT_EQ(listed.error, DialError::None);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < listed.value.count; ++i) {
            names.push_back(records[i].name);
        }
        return names;
    }
    // A refused dial marks the test as failed but does not stop it; the test goes on with whatever
    // handle came back.
    ConnectionHandle Dial(const std::string& entry, const std::string& password = "s3cret") {
        ConnectionHandle handle = kNoConnection;
        const RasResult<ConnectionHandle> dialled =
            service.Dial({entry, "", "*", "user", password, "*"}, &events);
        handle = dialled.value;
        EXPECT_EQ(dialled.error, DialError::None);
        return handle;
    }
    // Counts all steps since the log was last cleared, over every call dialled, so a second call
    // adds to the first one's count. Runs the event loop while it waits and gives false after ten
    // seconds. More steps than asked for also pass, which is why tests compare the whole list
    // afterwards where an extra step matters.
    bool WaitForSteps(std::size_t count) {
        return QTest::qWaitFor([&] { return events.steps.size() >= count; }, 10000);
    }
    // For handles not yet hung up: once HangUp has taken a handle, the query fails with
    // InvalidHandle and so would the check here.
    ConnectionStatus Status(ConnectionHandle handle) {
        const RasResult<ConnectionStatus> status = service.GetConnectStatus(handle);
        EXPECT_TRUE(status.ok());
        return status.value;
    }

    // Declared first because the service is built on a connection to this mock's bus.
    MockNetworkManager mock;
    // Declared ahead of the service, which is given a pointer to it at each Dial. Members are
    // destroyed in reverse order, so the log outlives the service that may still report to it.
    DialEventLog events;
    NetworkManagerRemoteAccess service;
};

TEST(NetworkManagerDialUp, ListsTheConnectionsThatDialAndGrowsAShortList) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    EXPECT_EQ(rig.Entries(), (std::vector<std::string>{"Mobile", "CDMA Card", "Phone Dial-Up",
                                                       "DSL", "Modem Profile"}));
    // One record for five entries: the call fills none rather than the one that fits, and `needed`
    // tells the caller the size to come back with.
    std::vector<EntryName> one(1);
    RasResult<EntryCount> listed = rig.service.ListEntries(one);
    EXPECT_EQ(listed.error, DialError::BufferTooSmall);
    EXPECT_EQ(listed.value.needed, 5U);
    EXPECT_EQ(listed.value.count, 0U);
    EXPECT_TRUE(NetworkManagerRemoteAccess::OffersDialUp(rig.mock.Bus()));
}

// Having no entries is not an error: Entries checks that the listing succeeded and merely came
// back with nothing. A bus without NetworkManager answers DiallerMissing instead.
TEST(NetworkManagerDialUp, WithoutDialUpConnectionsItOffersNone) {
    NetworkManagerRig rig(R"({"DialUp": false})");
    REQUIRE_MOCK(rig);
    EXPECT_EQ(rig.Entries(), std::vector<std::string>{});
    EXPECT_FALSE(NetworkManagerRemoteAccess::OffersDialUp(rig.mock.Bus()));
}

// The same setting is tried against two mocks that run side by side, each on a private bus of its
// own, so what the bus offers is all that differs. The dynamic_cast gives null for any other kind
// of service, which makes it a test of the type chosen.
TEST(NetworkManagerDialUp, AnEmptySettingTakesItOnlyWhenItDials) {
    GeneralSettings settings;
    settings.RemoteAccess = "";
    NetworkManagerRig dials;
    REQUIRE_MOCK(dials);
    const auto chosen = MakeRemoteAccessOn(dials.mock.Bus(), settings);
    EXPECT_NE(dynamic_cast<NetworkManagerRemoteAccess*>(chosen.get()), nullptr);
    NetworkManagerRig dialsNot(R"({"DialUp": false})");
    REQUIRE_MOCK(dialsNot);
    const auto fallback = MakeRemoteAccessOn(dialsNot.mock.Bus(), settings);
    EXPECT_NE(dynamic_cast<PppdRemoteAccess*>(fallback.get()), nullptr);
}

TEST(NetworkManagerDialUp, WithoutNetworkManagerItSaysSo) {
    // The bus itself runs but nobody owns NetworkManager's name on it, so this test needs no mock
    // and does not skip.
    PrivateBus bus;
    ASSERT_TRUE(bus.Running());
    NetworkManagerRemoteAccess service(bus.Connection());
    EXPECT_FALSE(NetworkManagerRemoteAccess::OffersDialUp(bus.Connection()));
    std::vector<EntryName> records(4);
    RasResult<EntryCount> listed = service.ListEntries(records);
    EXPECT_EQ(listed.error, DialError::DiallerMissing);
    DialEventLog events;
    ConnectionHandle handle = 7;
    const RasResult<ConnectionHandle> dialled =
        service.Dial({"Mobile", "", "*", "u", "p", "*"}, &events);
    handle = dialled.value;
    EXPECT_EQ(dialled.error, DialError::DiallerMissing);
    EXPECT_EQ(handle, kNoConnection);
    std::string text;
    ASSERT_TRUE(service.ErrorString(DialError::DiallerMissing, text));
    EXPECT_NE(text.find("NetworkManager"), std::string::npos) << text;
    // With nobody to ask, the answer leans towards asking the user for a password, as it does for
    // a name that is not an entry.
    EXPECT_TRUE(service.NeedsCredentials("Mobile"));
    EXPECT_FALSE(service.EntryConnection("Mobile").up);
}

TEST(NetworkManagerDialUp, OnlyAPasswordNobodyKeepsIsAskedOfTheMeter) {
    const struct {
        const char* entry;
        bool needs;
    } cases[] = {
        {"Mobile", true},              // not saved: asked for at every call
        {"CDMA Card", false},          // not required
        {"Phone Dial-Up", false},      // the desktop's agent keeps it
        {"DSL", false},                // NetworkManager keeps it
        {"Modem Profile", false},      // nothing to log on with
        {"Wired connection 1", true},  // not an entry: nothing to tell
        {"Nowhere", true},
    };
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    // Asked before and after the list was read: the answer is the connection's either way.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.entry) + (round == 0 ? " unlisted" : " listed"));
            EXPECT_EQ(rig.service.NeedsCredentials(c.entry), c.needs);
        }
        // Reading the list at the end of round 0 is what makes round 1 the listed case.
        rig.Entries();
    }
}

TEST(NetworkManagerDialUp, DialsOnlyItsOwnEntriesByTheirExactName) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    // The first name differs from the entry "Mobile" in case alone, and the second is a connection
    // that the mock has but that does not dial.
    for (const char* entry : {"mobile", "Wired connection 1", "Phone Network", ""}) {
        SCOPED_TRACE(entry);
        ConnectionHandle handle = 7;
        const RasResult<ConnectionHandle> dialled =
            rig.service.Dial({entry, "", "*", "u", "p", "*"}, &rig.events);
        handle = dialled.value;
        EXPECT_EQ(dialled.error, DialError::EntryNotFound);
        EXPECT_EQ(handle, kNoConnection);
    }
    // Refusing the names is not enough: no connection may have been activated on the way.
    EXPECT_TRUE(rig.mock.Active().isEmpty());
}

// Four states pushed into the mock give five steps, since ConnectDevice comes from starting the
// call. Config then gives AllDevicesConnected, NeedAuth gives Authenticate, IpConfig gives
// Authenticated, and the activated connection gives Connected.
TEST(NetworkManagerDialUp, ACallStepsThroughTheDeviceStatesToTheConnection) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    const ConnectionHandle call = rig.Dial("Mobile");
    // Checked without a wait: the connection is already active in NetworkManager when Dial
    // returns.
    EXPECT_EQ(rig.mock.Active(), QStringList{"Mobile"});
    // NetworkManager asked our agent for the password as it started the call.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rig.mock.SecretsReceived("Mobile").empty(); }, 10000));
    EXPECT_EQ(rig.mock.SecretsReceived("Mobile")["password"], "s3cret");
    // Asked for a new one after it failed, the agent has none.
    rig.mock.Control("AskForSecrets", {"Mobile", "gsm", QStringList{}, 3U});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rig.mock.SecretsReceived("Mobile").empty(); }, 10000));
    EXPECT_EQ(rig.mock.SecretsReceived("Mobile"),
              (std::map<std::string, std::string>{
                  {"error", "org.freedesktop.NetworkManager.SecretAgent.NoSecrets"}}));

    rig.mock.DeviceState("Mobile", nm::kDeviceConfig);
    rig.mock.DeviceState("Mobile", nm::kDeviceNeedAuth);
    rig.mock.DeviceState("Mobile", nm::kDeviceIpConfig);
    rig.mock.CallState("Mobile", nm::kActiveActivated);
    ASSERT_TRUE(rig.WaitForSteps(5));
    EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice},
                                       {DialState::AllDevicesConnected},
                                       {DialState::Authenticate},
                                       {DialState::Authenticated},
                                       {DialState::Connected}}));
    const ConnectionStatus status = rig.Status(call);
    EXPECT_EQ(status.state, DialState::Connected);
    EXPECT_EQ(status.error, DialError::None);
    EXPECT_EQ(status.speed, "");  // a modem's rate is not NetworkManager's to report
    EXPECT_EQ(status.interfaceName, "ppp0");

    // Hanging up takes effect before the call returns, so the mock is checked at once. It also
    // retires the handle: a later status query or a second HangUp gets InvalidHandle.
    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    EXPECT_TRUE(rig.mock.Active().isEmpty());
    EXPECT_EQ(rig.service.GetConnectStatus(call).error, DialError::InvalidHandle);
    EXPECT_EQ(rig.service.HangUp(call), DialError::InvalidHandle);
}

// Device reasons become dial errors, and one without an error of its own, such as 999, falls back
// to DeviceError. The failing step repeats the last state reached, here AllDevicesConnected, with
// the error beside it, while the status moves on to Disconnected.
TEST(NetworkManagerDialUp, AFailedDeviceEndsTheCallWithItsReason) {
    const struct {
        uint reason;
        DialError error;
    } cases[] = {
        {23, DialError::LineBusy},
        {26, DialError::NoAnswer},
        {7, DialError::AuthenticationFailure},
        {999, DialError::DeviceError},
    };
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The log is shared by all the cases, so without this the wait for three steps would be
        // met at once by those of the case before.
        rig.events.steps.clear();
        const ConnectionHandle call = rig.Dial("CDMA Card");
        rig.mock.DeviceState("CDMA Card", nm::kDeviceConfig);
        rig.mock.DeviceState("CDMA Card", nm::kDeviceFailed, c.reason);
        // NetworkManager then ends the active connection; that adds nothing.
        rig.mock.CallState("CDMA Card", nm::kActiveDeactivated, 1);
        ASSERT_TRUE(rig.WaitForSteps(3));
        // The wait above ends at the third step; this gives a fourth, from the deactivation, time
        // to arrive and spoil the comparison.
        QTest::qWait(50);
        EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice},
                                           {DialState::AllDevicesConnected},
                                           {DialState::AllDevicesConnected, c.error}}));
        const ConnectionStatus status = rig.Status(call);
        EXPECT_EQ(status.state, DialState::Disconnected);
        EXPECT_EQ(status.error, c.error);
        // A call that has failed still holds its handle until it is hung up.
        EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    }
    std::string text;
    ASSERT_TRUE(rig.service.ErrorString(DialError::DeviceError, text));
    // DeviceError stands for many reasons, so its text carries the number of the latest one. This
    // relies on 999 being the last row of the table.
    EXPECT_NE(text.find("reason 999"), std::string::npos) << text;
}

// Once a call has connected, its steps are over: the loss is seen by asking for the status, which
// is why the test polls that and then finds Connected still the last step.
TEST(NetworkManagerDialUp, ADroppedConnectionShowsInItsStatusOnly) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    const ConnectionHandle call = rig.Dial("DSL", "");
    rig.mock.CallState("DSL", nm::kActiveActivated);
    ASSERT_TRUE(rig.WaitForSteps(2));
    EXPECT_EQ(rig.Status(call).speed, "100000000");
    rig.mock.CallState("DSL", nm::kActiveDeactivated, 3);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rig.Status(call).state == DialState::Disconnected; }, 10000));
    EXPECT_EQ(rig.Status(call).error, DialError::NoConnection);
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::Connected}));
    // No password offered: the connection's own secrets were left to serve.
    EXPECT_TRUE(rig.mock.SecretsReceived("DSL").empty());
    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
}

TEST(NetworkManagerDialUp, AHungUpCallIsDeactivatedAndReportsNothingMore) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    const ConnectionHandle call = rig.Dial("Phone Dial-Up");
    // Waits for the first step so that the call is known to be reporting before it is hung up.
    ASSERT_TRUE(rig.WaitForSteps(1));
    EXPECT_EQ(rig.service.HangUp(call), DialError::None);
    EXPECT_TRUE(rig.mock.Active().isEmpty());
    // Runs the event loop long enough for the deactivation's signals to come in; the single step
    // below shows that they added none.
    QTest::qWait(100);
    EXPECT_EQ(rig.events.steps, (Steps{{DialState::ConnectDevice}}));
}

// Two calls share one log. The connected one gives steps 1 and 2, the dialling one step 3, and
// stopping the mock adds step 4 from the dialling call, with the state it had reached. The
// connected call shows its loss in its status. Both handles can still be hung up with
// NetworkManager gone.
TEST(NetworkManagerDialUp, ACallEndsWhenNetworkManagerGoes) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    const ConnectionHandle connected = rig.Dial("Mobile");
    rig.mock.CallState("Mobile", nm::kActiveActivated);
    ASSERT_TRUE(rig.WaitForSteps(2));
    const ConnectionHandle dialling = rig.Dial("DSL");
    ASSERT_TRUE(rig.WaitForSteps(3));
    rig.mock.Stop();
    ASSERT_TRUE(rig.WaitForSteps(4));
    EXPECT_EQ(rig.events.steps.back(), (Step{DialState::ConnectDevice, DialError::NoConnection}));
    EXPECT_EQ(rig.Status(connected).state, DialState::Disconnected);
    EXPECT_EQ(rig.Status(connected).error, DialError::NoConnection);
    EXPECT_EQ(rig.Status(dialling).error, DialError::NoConnection);
    EXPECT_EQ(rig.service.HangUp(connected), DialError::None);
    EXPECT_EQ(rig.service.HangUp(dialling), DialError::None);
}

TEST(NetworkManagerDialUp, ItsAgentTellsThePasswordToNetworkManagerAlone) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    const ConnectionHandle call = rig.Dial("Mobile");
    // The agent has to be registered before it is questioned.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !rig.mock.Control("RegisteredAgents").arguments().isEmpty(); }, 10000));
    // Another program on the bus asks our agent for the password of the call being dialled.
    QDBusMessage question = QDBusMessage::createMethodCall(
        rig.mock.Bus().baseService(), nm::kAgentPath, nm::kAgentInterface, "GetSecrets");
    question.setArguments(
        {QVariant::fromValue(nm::SettingsMap{}),
         QVariant::fromValue(QDBusObjectPath("/org/freedesktop/NetworkManager/Settings/2")),
         QString("gsm"), QStringList{}, 1U});
    // Asked without blocking: the agent answers on this thread.
    const QDBusPendingCall pending = rig.mock.Bus("other").asyncCall(question);
    // The wait runs the event loop, which lets the agent take the question and send its reply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 10000));
    const QDBusMessage asked = pending.reply();
    EXPECT_EQ(asked.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(asked.errorName().toStdString(),
              "org.freedesktop.NetworkManager.SecretAgent.PermissionDenied")
        << asked.errorMessage().toStdString();
    rig.service.HangUp(call);
}

TEST(NetworkManagerDialUp, SecretsTheMeterDoesNotHoldAreLeftToTheDesktopsAgent) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    const ConnectionHandle call = rig.Dial("Mobile");
    // The meter's agent has been asked once by now and so is registered; the desktop's agent,
    // started next, comes second in the order.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !rig.mock.SecretsReceived("Mobile").empty(); }, 10000));
    ASSERT_TRUE(rig.mock.StartDesktopAgent());
    // The meter answers for "gsm" when the hints name the password or name nothing. A hint for the
    // pin, or another setting such as "vpn", makes it decline, and the desktop's agent is asked
    // next.
    const struct {
        const char* setting;
        QStringList hints;
        std::map<std::string, std::string> received;
    } cases[] = {
        // The meter is asked first and answers for its password alone.
        {"gsm", {"password"}, {{"password", "s3cret"}, {"agent", "dialtally.meter"}}},
        {"gsm", {}, {{"password", "s3cret"}, {"agent", "dialtally.meter"}}},
        {"gsm", {"pin"}, {{"pin", "desktop pin"}, {"agent", "desktop"}}},
        {"vpn", {}, {{"password", "desktop password"}, {"agent", "desktop"}}},
        {"802-1x", {"password"}, {{"password", "desktop password"}, {"agent", "desktop"}}},
    };
    for (const auto& c : cases) {
        // The brackets matter: without them the first sum would add two character pointers, which
        // does not compile.
        SCOPED_TRACE(c.setting + (" " + c.hints.join(",").toStdString()));
        rig.mock.Control("AskForSecrets", {"Mobile", c.setting, c.hints, 1U});
        // The meter's agent lives on this thread, so its answer comes while the wait runs the
        // event loop.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !rig.mock.SecretsReceived("Mobile").empty(); }, 10000));
        EXPECT_EQ(rig.mock.SecretsReceived("Mobile"), c.received);
    }
    rig.service.HangUp(call);
}

// The service dials nothing here: it has to learn of both connections from NetworkManager. Each
// entry is followed on its own, so one can be up while the other is still activating, and ending
// one leaves the other up.
TEST(NetworkManagerDialUp, AConnectionActivatedElsewhereIsUpWhileActivated) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    EXPECT_FALSE(rig.service.EntryConnection("Mobile").up);
    rig.mock.ActivateElsewhere("Mobile");
    rig.mock.ActivateElsewhere("DSL");
    rig.mock.CallState("DSL", nm::kActiveActivated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.service.EntryConnection("DSL").up; }, 10000));
    EXPECT_EQ(rig.service.EntryConnection("DSL").interfaceName, "ppp1");
    // Still activating.
    EXPECT_EQ(rig.service.EntryConnection("Mobile").up, false);

    // A service that first asks now finds what is up already.
    NetworkManagerRemoteAccess later(rig.mock.Bus("later"));
    // Taken from the very first call, with no wait: the service must read the current state when
    // it is asked, as the signals for it have already gone by.
    const EntryLink found = later.EntryConnection("DSL");
    EXPECT_TRUE(found.up);
    EXPECT_EQ(found.interfaceName, "ppp1");
    EXPECT_FALSE(later.EntryConnection("Mobile").up);

    rig.mock.CallState("Mobile", nm::kActiveActivated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.service.EntryConnection("Mobile").up; }, 10000));
    EXPECT_EQ(rig.service.EntryConnection("Mobile").interfaceName, "ppp0");
    rig.mock.CallState("DSL", nm::kActiveDeactivated, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.service.EntryConnection("DSL").up; }, 10000));
    EXPECT_EQ(rig.service.EntryConnection("DSL").interfaceName, "");
    EXPECT_TRUE(rig.service.EntryConnection("Mobile").up);
}

// Stopping the mock sends no deactivated state for the connection first, so the service has to
// take the loss of NetworkManager itself as the end of it.
TEST(NetworkManagerDialUp, AConnectionIsDownOnceNetworkManagerGoes) {
    NetworkManagerRig rig;
    REQUIRE_MOCK(rig);
    rig.mock.ActivateElsewhere("Mobile");
    rig.mock.CallState("Mobile", nm::kActiveActivated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.service.EntryConnection("Mobile").up; }, 10000));
    rig.mock.Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.service.EntryConnection("Mobile").up; }, 10000));
}

}  // namespace
}  // namespace dialtally
