// The bytes of a session, counted from the interface's counters in a directory laid out as
// sysfs lays them out.
#include "log/session_traffic.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

#include "log/sysfs_interface_counters.h"
#include "tests/support/net_interfaces.h"

namespace dialtally {
namespace {

using testing::RemoveInterface;
using testing::SetInterfaceCounters;

// The members are built in the order they are declared: the counters need the directory and the
// traffic needs the counters. The callback holds this rig's address and looks up the name at each
// call, so a test can rename the interface between readings, but a copied rig would still ask the
// first one.
struct TrafficRig {
    TempDir dir;
    const std::filesystem::path& net = dir.path();
    SysfsInterfaceCounters counters{net};
    std::string name;
    SessionTraffic traffic{counters, [this] { return name; }};

    void Set(uint64_t received, uint64_t sent) { SetInterfaceCounters(net, name, received, sent); }
};

// One reading: the interface the connection names then and its counters, or none there.
struct Reading {
    std::string name;
    std::optional<InterfaceBytes> counters;
};

TEST(SessionTraffic, CountsWhatEachReadingAddsAndNeverGoesBackwards) {
    const struct {
        const char* what;
        std::vector<Reading> readings;
        // No value means no counters were ever read, which differs from a session that moved 0
        // bytes.
        std::optional<InterfaceBytes> moved;
    } cases[] = {
        {"never known", {{"", std::nullopt}, {"", std::nullopt}}, std::nullopt},
        {"known but not there", {{"ppp0", std::nullopt}}, std::nullopt},
        {"from its first reading", {{"ppp0", {{1000, 100}}}, {"ppp0", {{1500, 160}}}}, {{500, 60}}},
        {"known only later",
         {{"", std::nullopt}, {"", std::nullopt}, {"ppp0", {{7000, 70}}}, {"ppp0", {{7400, 90}}}},
         {{400, 20}}},
        {"made again: counts from its new start",
         {{"ppp0", {{1000, 100}}}, {"ppp0", {{1200, 150}}}, {"ppp0", {{30, 5}}}},
         {{230, 55}}},
        {"gone: keeps what was counted",
         {{"ppp0", {{1000, 100}}}, {"ppp0", {{1300, 110}}}, {"ppp0", std::nullopt}, {"", {}}},
         {{300, 10}}},
        {"another interface: counted from its first reading",
         {{"ppp0", {{1000, 100}}},
          {"ppp0", {{1100, 120}}},
          {"eth0", {{900000, 80000}}},
          {"eth0", {{900050, 80001}}}},
         {{150, 21}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrafficRig rig;
        for (const Reading& r : c.readings) {
            rig.name = r.name;
            if (r.counters && !r.name.empty()) {
                SetInterfaceCounters(rig.net, r.name, r.counters->received, r.counters->sent);
            } else if (!r.name.empty()) {
                RemoveInterface(rig.net, r.name);
            }
            // Each sample adds the difference to the one before. In the row made again, 1200 -
            // 1000 gives 200, then 30 is below 1200 and counts whole, 230 in all. In the row with
            // another interface, eth0's 900000 adds nothing, so 100 + 50 makes 150.
            rig.traffic.Sample();
        }
        EXPECT_EQ(rig.traffic.Moved(), c.moved);
    }
}

TEST(SessionTraffic, TheEndReadsOnceMoreAndTheNextSessionStartsFromNothing) {
    TrafficRig rig;
    rig.name = "ppp0";
    rig.Set(100, 10);
    rig.traffic.Sample();
    rig.Set(400, 40);
    // The last sample saw 100 and 10, so these 300 and 30 come from the reading Finish makes
    // itself.
    EXPECT_EQ(rig.traffic.Finish(), (InterfaceBytes{300, 30}));
    // Handed out once; the summary still shows it until the next session reads.
    EXPECT_EQ(rig.traffic.Finish(), std::nullopt);
    EXPECT_EQ(rig.traffic.Moved(), (InterfaceBytes{300, 30}));
    // What went through between the sessions is neither's.
    rig.Set(900, 90);
    rig.traffic.Sample();
    // The first reading at 900 is only the new starting point, so the 500 bytes since 400 stay
    // out. The old total of 300 is dropped here too.
    EXPECT_EQ(rig.traffic.Moved(), (InterfaceBytes{0, 0}));
    rig.Set(950, 91);
    EXPECT_EQ(rig.traffic.Finish(), (InterfaceBytes{50, 1}));
}

TEST(SysfsInterfaceCounters, ReadsOnlyWholeNumbersOfPlainInterfaceNames) {
    TempDir dir;
    const std::filesystem::path net = dir.path() / "net";
    std::filesystem::create_directory(net);
    SysfsInterfaceCounters counters(net);
    // What a service reports cannot lead the reading out of the directory.
    SetInterfaceCounters(dir.path(), "outside", 1, 2);
    // The interface can be read from its own directory, so the refusal below is due to the name
    // and not to missing counters.
    EXPECT_EQ(SysfsInterfaceCounters(dir.path()).Read("outside"), (InterfaceBytes{1, 2}));
    EXPECT_EQ(counters.Read("../outside"), std::nullopt);

    SetInterfaceCounters(net, "ppp0", 18446744073709551615ULL, 0);
    EXPECT_EQ(counters.Read("ppp0"), (InterfaceBytes{18446744073709551615ULL, 0}));
    SetInterfaceCounters(net, "bad", 1, 2);
    WriteFile(net / "bad" / "statistics" / "tx_bytes", "12 bytes\n");
    EXPECT_EQ(counters.Read("bad"), std::nullopt);
    std::filesystem::create_directories(net / "fifo" / "statistics");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo((net / "fifo" / "statistics" / "rx_bytes").c_str(), 0600), 0);
    EXPECT_EQ(counters.Read("fifo"), std::nullopt);
    // The last name has 16 characters, one more than Linux allows for an interface.
    for (const char* name : {"", ".", "..", "a/b", "sixteen-letters!"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(counters.Read(name), std::nullopt);
    }
}

}  // namespace
}  // namespace dialtally
