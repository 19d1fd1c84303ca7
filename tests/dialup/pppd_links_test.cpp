// pppd links started outside the meter, found by their pid files, interfaces and command lines:
// real files in the test's own directories and real processes that read like a pppd.
#include "dialup/pppd_links.h"

#include <gtest/gtest.h>

#include "tests/dialup/outside_pppd.h"

namespace dialtally {
namespace {

using testing::OutsidePppd;
using testing::TracesIn;

// The system's peers directory and one of the user's, each with an entry "isp" of its own.
struct LinkRig {
    LinkRig() {
        for (const char* peers : {"system", "mine"}) {
            std::filesystem::create_directory(dir.path() / peers);
            WriteFile(dir.path() / peers / "isp", "noauth\n");
        }
        WriteFile(dir.path() / "system" / "other", "noauth\n");
    }
    PeerDirectories Listing(const char* listed) const {
        return {dir.path() / listed, dir.path() / "system"};
    }

    TempDir dir;
    PppdTraces traces = TracesIn(dir.path());
};

TEST(PppdLinks, AnUpLinkOfAPppdThatReadTheEntrysFile) {
    const struct {
        const char* name;
        const char* listed;
        std::vector<std::string> words;  // "DIR" stands for the test's directory
        bool up;
        const char* interface;
        const char* found;
    } cases[] = {
        {"pon", "system", {"/usr/sbin/pppd", "call", "isp"}, true, "ppp0", "ppp0"},
        {"still negotiating", "system", {"/usr/sbin/pppd", "call", "isp"}, false, "ppp0", ""},
        {"renamed by ifname", "system", {"pppd", "call", "isp", "nodetach"}, true, "isp0", "isp0"},
        {"another peer", "system", {"/usr/sbin/pppd", "call", "other"}, true, "ppp0", ""},
        {"not a pppd", "system", {"/usr/bin/sleep", "call", "isp"}, true, "ppp0", ""},
        {"call reads the system's file", "mine", {"pppd", "call", "isp"}, true, "ppp0", ""},
        {"the listed file",
         "mine",
         {"pppd", "nodetach", "file", "DIR/mine/isp"},
         true,
         "ppp1",
         "ppp1"},
        {"relative to its directory", "mine", {"pppd", "file", "mine/isp"}, true, "ppp0", "ppp0"},
        {"the system's file by path",
         "system",
         {"pppd", "file", "DIR/system/isp"},
         true,
         "ppp0",
         "ppp0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        std::vector<std::string> words = c.words;
        for (std::string& word : words) {
            if (word.starts_with("DIR")) {
                word.replace(0, 3, rig.dir.path().string());
            }
        }
        OutsidePppd pppd(rig.traces, words, c.interface, rig.dir.path());
        pppd.SetLinkUp(c.up);
        EXPECT_EQ(PppdLinkUp(rig.traces, rig.Listing(c.listed), "isp", {}), c.found);
    }
}

TEST(PppdLinks, NeitherAnIgnoredPppdNorTheTracesOfOneThatEnded) {
    LinkRig rig;
    OutsidePppd pppd(rig.traces, {"/usr/sbin/pppd", "call", "isp"});
    pppd.SetLinkUp(true);
    const pid_t ours[] = {pppd.Pid()};
    EXPECT_EQ(PppdLinkUp(rig.traces, rig.Listing("system"), "isp", ours), "");

    // Killed outright, it leaves its pid file, and its interface for a moment.
    const std::string pidFile = ReadFile(rig.traces.run / "ppp0.pid");
    pppd.End();
    std::filesystem::create_directories(rig.traces.interfaces / "ppp0");
    pppd.SetLinkUp(true);
    WriteFile(rig.traces.run / "ppp0.pid", pidFile);
    EXPECT_EQ(PppdLinkUp(rig.traces, rig.Listing("system"), "isp", {}), "");
}

}  // namespace
}  // namespace dialtally
