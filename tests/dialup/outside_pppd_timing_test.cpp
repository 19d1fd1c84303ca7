// Automatic timing of a pppd connection started outside the meter: the real carrier detector
// asks the real pppd service about the entry its setup dials, and the service finds the pppd by
// the traces it leaves on the machine.
#include <gtest/gtest.h>

#include "core/tick_engine.h"
#include "dialup/pppd_remote_access.h"
#include "tests/dialup/entry_timing_rig.h"
#include "tests/dialup/outside_pppd.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

using namespace dialtally::testing;

PppdPaths PathsIn(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "peers");
    WriteFile(dir / "peers" / "isp", "noauth\n");
    PppdPaths paths;
    paths.program = dir / "no-pppd-of-ours";
    paths.peers = {dir / "peers", dir / "peers"};
    paths.traces = TracesIn(dir);
    return paths;
}

struct OutsideRig : EntryTimingRig {
    OutsideRig() : EntryTimingRig("isp", service, lines) {}

    TempDir dir;
    PppdRemoteAccess service{PathsIn(dir.path())};
    // No modem lines at all: only the entry's connection can be the carrier.
    NoModemLines lines;
};

TEST(OutsidePppdTiming, TimesTheConnectionFromItsFirstTickAfterTheDelayUntilItEnds) {
    OutsideRig rig;
    rig.engine.StartStopCommand();
    OutsidePppd pppd(TracesIn(rig.dir.path()), {"/usr/sbin/pppd", "call", "isp", "nodetach"});
    ASSERT_TRUE(pppd.Running()) << "spawn error " << pppd.SpawnError();
    // Negotiating: pppd runs and has its interface, but the link is not up.
    rig.Tick();
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());
    EXPECT_EQ(rig.account.CarrierDelayCount(), 0);

    pppd.SetLinkUp(true);
    ASSERT_TRUE(rig.service.EntryConnection("isp").up) << "pppd running: " << pppd.Running();
    EXPECT_EQ(rig.DelayCounts(3), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(rig.detector.ConnectionInterface(), "ppp0");
    for (int tick = 0; tick < 5; ++tick) {
        rig.Tick();
    }

    pppd.End();
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_EQ(rig.Setup().TotalCalls, 1);
    EXPECT_EQ(rig.Setup().TotalTime, 5 * kTickPeriodMs / 100);
}

}  // namespace
}  // namespace dialtally
