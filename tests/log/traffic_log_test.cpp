// The traffic file beside the session log: written through the engine and the real recorder,
// kept whole across a crash, and found again for the records it belongs to.
#include <gtest/gtest.h>

#include "log/log_book.h"
#include "log/traffic_file.h"
#include "tests/log/log_rig.h"
#include "tests/support/net_interfaces.h"

namespace dialtally {
namespace {

using testing::LogRig;
using testing::SetInterfaceCounters;

const LogReadHints kHints = MakeReadHints(255, MakeDateStyle("/", "M/d/yy"));

struct TrafficLogRig : LogRig {
    TrafficLogRig() { settings.LogRecFmt = 1; }
    void Counters(uint64_t received, uint64_t sent) {
        // The interface is fixed, so a test must set connectionInterface to ppp0 before these
        // counters count for its session.
        SetInterfaceCounters(net.path(), "ppp0", received, sent);
    }
    std::string Traffic() const { return Log("DQX10.LOG.TRAFFIC"); }
};

TEST(TrafficLog, ASessionOnAKnownInterfaceGetsALineThatMatchesItsRecord) {
    TrafficLogRig rig;
    rig.connectionInterface = "ppp0";
    rig.Counters(1000, 100);
    rig.engine.StartStopCommand();
    rig.RunFor(10);
    rig.Counters(5000, 300);
    rig.RunFor(20);
    // The stop reads the counters once more.
    rig.Counters(9000, 700);
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.Traffic(), "2026-12-22\t10:00:30\t8000\t600\tConnection 1\n");

    // A session whose interface is never known has no line, and its record no traffic.
    rig.connectionInterface.clear();
    rig.Session(60);
    EXPECT_EQ(rig.Traffic(), "2026-12-22\t10:00:30\t8000\t600\tConnection 1\n");

    LogBook book(rig.Dir() / "DQX10.LOG", kHints);
    book.ReadOn();
    ASSERT_EQ(book.Entries().size(), 2U);
    // The list runs parallel to the entries, so the second record keeps an empty place in it.
    EXPECT_EQ(book.Traffic(), (std::vector<std::optional<InterfaceBytes>>{InterfaceBytes{8000, 600},
                                                                          std::nullopt}));
    EXPECT_TRUE(rig.logReports.empty());
}

// Read by the recorder at each tick, shown by the presenter at the tick after, gone at the stop.
TEST(TrafficLog, TheSessionTooltipShowsTheTrafficWhileTiming) {
    TrafficLogRig rig;
    rig.settings.SessMode = 1;  // the left display shows the session
    rig.Setup().RoundupSec = 60;
    rig.connectionInterface = "ppp0";
    rig.Counters(1000, 100);
    rig.engine.StartStopCommand();
    rig.RunFor(2);
    EXPECT_EQ(rig.surface.tips[0], "next unit in 0:59\nreceived 0 bytes, sent 0 bytes");
    // 1536 more bytes are 1.5 units of 1024, and a single byte sent takes the singular.
    rig.Counters(1000 + 1536, 101);
    rig.RunFor(2);
    EXPECT_EQ(rig.surface.tips[0], "next unit in 0:57\nreceived 1.5 KB, sent 1 byte");
    EXPECT_EQ(rig.surface.tips[1], "");
    rig.engine.StartStopCommand();
    EXPECT_EQ(rig.surface.tips[0], "");
}

// The interface is known and its counters can be read in both cases, so a missing file can only
// come from the session having no record.
TEST(TrafficLog, NoRecordNoLine) {
    const struct {
        const char* what;
        int32_t logFile;
        int64_t seconds;
    } cases[] = {{"logging off", 0, 30}, {"a session of 0", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrafficLogRig rig;
        rig.settings.LogFile = c.logFile;
        rig.connectionInterface = "ppp0";
        rig.Counters(1000, 100);
        rig.engine.StartStopCommand();
        rig.RunFor(c.seconds);
        rig.engine.StartStopCommand();
        EXPECT_FALSE(rig.Exists("DQX10.LOG.TRAFFIC"));
    }
}

TEST(TrafficLog, ALineACrashCutShortSpoilsOnlyItself) {
    TrafficLogRig rig;
    WriteFile(rig.Dir() / "DQX10.LOG.TRAFFIC", "2026-12-21\t09:00:00\t12");
    rig.connectionInterface = "ppp0";
    rig.Counters(0, 0);
    rig.engine.StartStopCommand();
    rig.RunFor(5);
    rig.Counters(10, 20);
    rig.engine.StartStopCommand();
    // A newline closes the fragment before the new line is written. Without it the two would run
    // together as 122026-12-22 and the good line would be lost as well.
    EXPECT_EQ(rig.Traffic(),
              "2026-12-21\t09:00:00\t12\n2026-12-22\t10:00:05\t10\t20\tConnection 1\n");
    const std::vector<TrafficLine> lines = ParseTrafficLines(rig.Traffic());
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].bytes, (InterfaceBytes{10, 20}));
}

TEST(TrafficFile, LinesReadBackAsWrittenAndOnlyWholeOnes) {
    // The year counts from 1900 and the month from 0, so 126 and 11 are December 2026. The name
    // holds a tab, which survives because the name is the last field and takes the rest of the
    // line.
    const TrafficLine line{
        .when = {.year = 126, .month = 11, .mday = 22, .hour = 23, .minute = 5, .second = 9},
        .setupName = "Net\tworks, \"fast\"",
        .bytes = {18446744073709551615ULL, 0}};
    const std::string text = FormatTrafficLine(line);
    EXPECT_EQ(text, "2026-12-22\t23:05:09\t18446744073709551615\t0\tNet\tworks, \"fast\"\n");
    // In turn: a month 13, a minute of one digit, a negative count, no name, a count one past the
    // 64-bit maximum, and a blank line.
    const std::string damaged[] = {
        "2026-13-22\t23:05:09\t1\t2\tx\n",
        "2026-12-22\t23:5:09\t1\t2\tx\n",
        "2026-12-22\t23:05:09\t-1\t2\tx\n",
        "2026-12-22\t23:05:09\t1\t2\n",
        "2026-12-22\t23:05:09\t1\t18446744073709551616\tx\n",
        "\n",
    };
    std::string file;
    for (const std::string& d : damaged) {
        file += d + text;
    }
    // The last line lacks only its newline and must be left out, since it may have been cut short.
    // That leaves the six good lines, one after each damaged one.
    file += text.substr(0, text.size() - 1);
    const std::vector<TrafficLine> lines = ParseTrafficLines(file);
    ASSERT_EQ(lines.size(), std::size(damaged));
    for (const TrafficLine& read : lines) {
        EXPECT_EQ(FormatTrafficLine(read), text);
    }
}

}  // namespace
}  // namespace dialtally
