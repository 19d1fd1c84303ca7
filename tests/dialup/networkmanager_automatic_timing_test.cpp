// Automatic timing of a setup that dials a NetworkManager entry, with the real carrier source and
// the real NetworkManager service on a mock NetworkManager: the connection is activated by
// another program, as the desktop's network menu or nmcli would.
#include <gtest/gtest.h>

#include <QTest>

#include "dialup/networkmanager_remote_access.h"
#include "dialup/networkmanager_states.h"
#include "platform/modem_status.h"
#include "tests/dialup/entry_timing_rig.h"
#include "tests/dialup/networkmanager_mock.h"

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

struct NetworkManagerRig : EntryTimingRig {
    NetworkManagerRig() : EntryTimingRig("Mobile", service, lines) {}
    bool EntryUp() { return service.EntryConnection("Mobile").up; }

    MockNetworkManager mock;
    NetworkManagerRemoteAccess service{mock.Bus()};
    CarrierEverywhere lines;
};

TEST(NetworkManagerAutomaticTiming, TimesAConnectionActivatedElsewhereAsOneCall) {
    NetworkManagerRig rig;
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
    EXPECT_EQ(rig.DelayCounts(3), (std::vector<int>{1, 2, -1}));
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
