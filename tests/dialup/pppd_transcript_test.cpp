// How pppd's log lines and exit status become the steps and the error of a call.
#include "dialup/pppd_transcript.h"

#include <gtest/gtest.h>

namespace dialtally {
namespace {

// Feeds log lines and an exit status to a PppdTranscript, with no process behind them, and checks
// what it makes of them: the steps while lines come in, then the error and its detail once the
// status is known. The order of the lines matters, since a failure before the link is up counts
// differently from one after it. The last test checks MaskSecret, which blanks the password out of
// a line.
struct Outcome {
    DialError error;
    std::string detail;  // checked for device errors only
};

// The lines go in before the two questions about the end, which get the same exit status; the
// steps that ReadLine returns are dropped here.
Outcome Read(const std::vector<std::string>& lines, int exitStatus) {
    PppdTranscript transcript;
    for (const std::string& line : lines) {
        transcript.ReadLine(line);
    }
    return {transcript.ErrorAtExit(exitStatus), transcript.DetailAtExit(exitStatus)};
}

// The lines of a link that came up, ending with its local address. Other tests pick single lines
// by index, so changing the order here changes what they test.
const std::vector<std::string> kUp{"Serial connection established.",
                                   "Connect: ppp0 <--> /dev/ttyS1", "CHAP authentication succeeded",
                                   "local  IP address 10.0.0.2"};

std::vector<std::string> Up(std::vector<std::string> after) {
    std::vector<std::string> lines = kUp;
    lines.insert(lines.end(), after.begin(), after.end());
    return lines;
}

TEST(PppdTranscript, FailuresMapToTheirErrors) {
    const struct {
        std::vector<std::string> lines;
        // The status alone does not settle the error: 8 gives 678, 679, 680, 660 or 651 according
        // to the lines before it. Timeouts differ too: 721 when LCP gets no answer on a new line,
        // 718 when IPCP gets none after the lines of kUp.
        int exitStatus;
        uint32_t error;
        const char* detail;
    } cases[] = {
        {{"expect (CONNECT)", "Failed (NO CARRIER)", "Connect script failed"}, 8, 679, ""},
        {{"expect (CONNECT)", "Failed (NO DIAL TONE)"}, 8, 680, ""},
        {{"expect (CONNECT)", "alarm", "Failed"}, 8, 678, ""},
        {{"expect (OK)", "alarm", "Failed"}, 8, 660, ""},
        {{"Failed (ERROR)", "Connect script failed"}, 8, 651, "Failed (ERROR)"},
        {{"Serial connection established.", "LCP: timeout sending Config-Requests"}, 10, 721, ""},
        {Up({"IPCP: timeout sending Config-Requests"}), 10, 718, ""},
        {Up({"LCP terminated by peer", "Modem hangup"}), 16, 719, ""},
        {Up({"No response to 4 echo-requests", "Serial link appears to be disconnected."}), 15, 650,
         ""},
        {Up({"Connection terminated."}), 16, 629, ""},
        {{"PAP authentication failed", "Modem hangup"}, 19, 691, ""},
        {{"/usr/sbin/pppd: must be root to run /usr/sbin/pppd, since it is not setuid-root"},
         3,
         5,
         ""},
        {{"Plugin passwordfd.so loaded.",
          "Couldn't open the /dev/ppp device: No such file or directory",
          "/usr/sbin/pppd: You need to create the /dev/ppp device node by",
          "executing the following command as root:", "\tmknod /dev/ppp c 108 0"},
         4,
         651,
         "Couldn't open the /dev/ppp device: No such file or directory"},
        {{"send (ATZ^M)", "expect (OK)", "OK", " -- got it", "Device ttyS1 is locked by pid 9"},
         6,
         651,
         "Device ttyS1 is locked by pid 9"},
        {{"/usr/sbin/pppd: unrecognized option 'passwordfd'"},
         2,
         651,
         "pppd reads no password from us: it needs the line \"plugin passwordfd.so\" in the entry, "
         "or in /etc/ppp/options for an entry outside /etc/ppp/peers"},
        {{}, 1, 651, "pppd ended with status 1"},
    };
    for (const auto& c : cases) {
        // back() on an empty vector is undefined, and the last row has no lines.
        SCOPED_TRACE(c.lines.empty() ? std::string("nothing") : c.lines.back());
        const Outcome outcome = Read(c.lines, c.exitStatus);
        EXPECT_EQ(NumberOf(outcome.error), c.error);
        if (c.error == 651) {
            EXPECT_EQ(outcome.detail, c.detail);
        }
    }
}

TEST(PppdTranscript, StepsOfACallAndItsConnectSpeed) {
    PppdTranscript transcript;
    std::vector<uint32_t> steps;
    for (const char* line :
         {"send (ATDT5551234^M)", "expect (CONNECT)", "CONNECT", " -- got it",
          "chat:  Dec 22 03:35:24 CONNECT 33600/ARQ", kUp[0].c_str(), kUp[1].c_str(),
          kUp[2].c_str(), kUp[3].c_str(), "remote IP address 10.0.0.1"}) {
        if (const auto step = transcript.ReadLine(line)) {
            steps.push_back(NumberOf(*step));
        }
    }
    // Ten lines make four steps; the others return nothing.
    EXPECT_EQ(steps, (std::vector<uint32_t>{4, 5, 14, 0x2000}));
    EXPECT_TRUE(transcript.Connected());
    // The speed is the text after CONNECT, kept with its suffix; the bare CONNECT before it
    // carries none.
    EXPECT_EQ(transcript.Speed(), "33600/ARQ");
}

TEST(PppdTranscript, TheInterfaceOfTheLinkAsPppdNamesIt) {
    const struct {
        std::vector<std::string> lines;
        const char* interface;
    } cases[] = {
        {{"Serial connection established."}, ""},
        {{"Using interface ppp0", kUp[1]}, "ppp0"},
        // The entry's ifname: pppd renames the interface it was given.
        {{"Using interface ppp0", "Renamed interface ppp0 to isp0", kUp[1]}, "isp0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interface);
        PppdTranscript transcript;
        for (const std::string& line : c.lines) {
            transcript.ReadLine(line);
        }
        // The last name given counts, so the rename replaces ppp0 by isp0; before any name the
        // text is empty.
        EXPECT_EQ(transcript.InterfaceName(), c.interface);
    }
}

// Ending there with status 10, the timeout would give 721. Once the local address has come it no
// longer counts, and "Connection terminated." with status 16 gives 629.
TEST(PppdTranscript, AFailureBeforeTheConnectionIsNoReasonForItsEnd) {
    // pppd retries LCP itself; the connection that follows ends for its own reason.
    EXPECT_EQ(
        NumberOf(Read({"Serial connection established.", "LCP: timeout sending Config-Requests",
                       kUp[3], "Connection terminated."},
                      16)
                     .error),
        629U);
}

}  // namespace
}  // namespace dialtally

namespace dialtally {
namespace {

TEST(MaskSecret, NoCopyOfThePasswordReachesTheLog) {
    const struct {
        const char* line;
        const char* secret;
        const char* logged;
    } cases[] = {
        {"sent [PAP AuthReq id=0x1 user=\"bob\" password=\"s3cret\"]", "s3cret",
         "sent [PAP AuthReq id=0x1 user=\"bob\" password=\"********\"]"},
        {"s3crets3cret", "s3cret", "****************"},
        {"a password of *", "*", "a password of ********"},
        {"nothing secret here", "", "nothing secret here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A copy becomes eight asterisks whatever its length, so two copies of six characters
        // become 16. The search has to go on behind the mask: with "*" as the secret it would
        // otherwise keep finding its own asterisks. An empty secret would match everywhere, so it
        // must leave the line alone.
        EXPECT_EQ(MaskSecret(c.line, c.secret), c.logged);
    }
}

}  // namespace
}  // namespace dialtally
