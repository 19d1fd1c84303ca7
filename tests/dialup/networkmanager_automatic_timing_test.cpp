// Automatic timing of a setup that dials a NetworkManager entry, with the real carrier source and
// the real NetworkManager service on a mock NetworkManager: the connection is activated by
// another program, as the desktop's network menu or nmcli would.
#include <gtest/gtest.h>

#include <QTest>

#include "dialup/carrier_detector.h"
#include "dialup/networkmanager_remote_access.h"
#include "dialup/networkmanager_states.h"
#include "platform/modem_status.h"
#include "tests/dialup/networkmanager_mock.h"
#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

using namespace dialtally::testing;

// A serial port with nothing attached that reads carrier all the same, as a virtual machine's
// may.
class CarrierEverywhere final : public ModemStatusReader {
  public:
    std::optional<uint8_t> ReadModemStatus(const SerialPort& /*port*/) override {
        ++reads;
        return kCarrierDetectBit;
    }
    int reads = 0;
};

struct EntryTimingRig : EngineRig {
    EntryTimingRig() : EngineRig(EngineParts{&detector, nullptr}) {
        settings.Mode = 0;
        settings.CarrierMode = 0;
        settings.Port = 1;
        settings.CDExit = 0;
        Setup().LaunchNormPgm = 0;
        Setup().LaunchProgram = "Mobile";
        Setup().CDelay = 1;
        Setup().CDelaySecs = 2;
    }
    bool EntryUp() { return service.EntryConnection("Mobile").up; }

    MockNetworkManager mock;
    NetworkManagerRemoteAccess service{mock.Bus()};
    std::array<SerialPort, kSerialPortCount> ports{};
    CarrierEverywhere lines;
    struct : ConnectDialogState {
        bool ConnectDialogActive() const override { return false; }
    } noConnectDialog;
    CarrierDetector detector{model, setups, ports, {lines, lines}, service, noConnectDialog};
};

TEST(NetworkManagerAutomaticTiming, TimesAConnectionActivatedElsewhereAsOneCall) {
    EntryTimingRig rig;
    REQUIRE_MOCK(rig);
    rig.engine.StartStopCommand();
    rig.Tick();
    rig.Tick();
    // The port reads carrier, but the setup dials an entry and that is not up.
    EXPECT_FALSE(rig.account.Timing());
    EXPECT_EQ(rig.account.CarrierDelayCount(), 0);

    rig.mock.ActivateElsewhere("Mobile");
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());  // still activating
    rig.mock.CallState("Mobile", nm::kActiveActivated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.EntryUp(); }, 10000));
    std::vector<int> counts;
    for (int tick = 0; tick < 3; ++tick) {
        rig.Tick();
        counts.push_back(rig.account.Timing() ? -1 : rig.account.CarrierDelayCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(rig.detector.ConnectionInterface(), "ppp0");
    for (int tick = 0; tick < 10; ++tick) {
        rig.Tick();
    }

    rig.mock.CallState("Mobile", nm::kActiveDeactivated, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.EntryUp(); }, 10000));
    rig.Tick();
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_EQ(rig.Setup().TotalTime, 10 * kTickPeriodMs / 100);
    EXPECT_EQ(rig.lines.reads, 0);
}

}  // namespace
}  // namespace dialtally
