// What the carrier source answers, by CarrierMode and dial-up connection, and how it hangs up.
#include "dialup/carrier_detector.h"

#include <gtest/gtest.h>

#include "dialup/remote_access_codes.h"
#include "tests/support/arranged_settings.h"
#include "tests/support/one_setup.h"
#include "tests/support/recording_diagnostics.h"

namespace dialtally {
namespace {

// Checks where the carrier detector gets its answer and how it ends a call, with fakes for what it
// asks. A DetectorRig wires one detector to two modem-line readers, a connection service and a
// connect-dialog flag. A test arranges what these answer, calls the detector, then reads what they
// recorded. A held connection or a dialled entry takes the place of the modem lines, so the
// recorded counts matter as much as the answer: the wrong source could give the right result by
// chance.
class FakeModemLines final : public ModemStatusReader {
  public:
    std::optional<uint8_t> ReadModemStatus(const SerialPort& port) override {
        ++reads;
        readDevice = port.device;
        return status;
    }
    std::optional<uint8_t> status;
    int reads = 0;
    std::string readDevice;
};

// A connection service whose status requests answer from a list, the last answer repeating.
class FakeConnections final : public ConnectionControl {
  public:
    // Answers by position: with three answers, the first three calls get indexes 0, 1 and 2, and
    // later calls stay at 2. The list must hold at least one answer, because size() - 1 wraps
    // round to a huge index on an empty one. The counter runs on past the end of the list, so one
    // repeated answer can still show 5001 requests.
    RasResult<ConnectionStatus> GetConnectStatus(ConnectionHandle handle) override {
        lastAsked = handle;
        const size_t at = std::min(requests++, answers.size() - 1);
        if (answers[at].first != DialError::None) {
            return RasResult<ConnectionStatus>::Failed(answers[at].first);
        }
        ConnectionStatus status;
        status.state = answers[at].second;
        return {DialError::None, status};
    }
    // Only records the handle. The answers do not change, so the test alone decides how long the
    // connection still shows after a hang-up.
    DialError HangUp(ConnectionHandle handle) override {
        hungUp.push_back(handle);
        return DialError::None;
    }
    // Gives the same link whatever the name, so a test must look at entriesAsked to see that the
    // right entry was asked for.
    EntryLink EntryConnection(const std::string& entry) override {
        entriesAsked.push_back(entry);
        return entryLink;
    }
    std::vector<std::string> entriesAsked;
    EntryLink entryLink;
    std::vector<std::pair<DialError, DialState>> answers{{DialError::None, DialState::Connected}};
    size_t requests = 0;
    // Stays kNoConnection until a status is requested, which is how a test sees that no request
    // was made.
    ConnectionHandle lastAsked = kNoConnection;
    std::vector<ConnectionHandle> hungUp;
};

// The ports differ only in their device name, which counts from 1 while the index counts from 0:
// index 2 is /dev/port3.
std::array<SerialPort, kSerialPortCount> NumberedPorts() {
    std::array<SerialPort, kSerialPortCount> ports;
    for (int i = 0; i < kSerialPortCount; ++i) {
        ports[static_cast<size_t>(i)] = {0x3F8 + 6, "/dev/port" + std::to_string(i + 1)};
    }
    return ports;
}

struct FakeConnectDialog final : ConnectDialogState {
    bool ConnectDialogActive() const override { return active; }
    bool active = false;
};

// The detector is built from the members above it, so it must stay last: members are initialised
// in the order they are declared. For the same reason model must come before settings, which
// refers into it.
struct DetectorRig {
    testing::RecordingDiagnostics diagnostics;
    testing::ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    std::array<SerialPort, kSerialPortCount> ports = NumberedPorts();
    FakeModemLines portLines;
    FakeModemLines tableLines;
    FakeConnections connections;
    FakeConnectDialog connectDialog;
    SetupTable setups = testing::OneSetup();
    CarrierDetector detector{model,       setups,        ports,      {portLines, tableLines},
                             connections, connectDialog, diagnostics};
};

// Mode 0 reads the port, mode 1 the table, 7 acts as 0, and -1 reads neither. Only bit 0x80
// counts: 0x7F has the other seven bits set and is still off, while 0xB0 has it and 0x30 does not.
// An empty status means no carrier. Once a handle exists its state decides in the tested modes, so
// ConnectDevice is off despite 0x80 and Connected is on despite 0x00.
TEST(CarrierPresent, FollowsTheModeTheLineAndAConnection) {
    enum Reader { kNone, kPort, kTable };
    const struct {
        int32_t mode;
        std::optional<uint8_t> line;
        std::optional<DialState> connectionState;  // a handle exists, in this state
        bool carrier;
        Reader reads;
    } cases[] = {
        {0, 0x80, std::nullopt, true, kPort},
        {0, 0x7F, std::nullopt, false, kPort},
        {0, std::nullopt, std::nullopt, false, kPort},
        {1, 0xB0, std::nullopt, true, kTable},
        {1, 0x30, std::nullopt, false, kTable},
        {7, 0x80, std::nullopt, true, kPort},
        {-1, 0x80, std::nullopt, false, kNone},
        {0, 0x80, DialState::ConnectDevice, false, kNone},
        {1, 0x00, DialState::Connected, true, kNone},
        {7, 0x00, DialState::Connected, true, kNone},
        {-1, 0x00, DialState::Connected, true, kNone},
        {-1, 0x80, DialState::Disconnected, false, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << ", line " << (c.line ? int(*c.line) : -1)
                     << ", connection "
                     << (c.connectionState ? int64_t{NumberOf(*c.connectionState)} : -1));
        DetectorRig rig;
        rig.settings.CarrierMode = c.mode;
        // Both readers give the same status, so only their read counts can show which of them was
        // asked.
        rig.portLines.status = rig.tableLines.status = c.line;
        if (c.connectionState) {
            rig.connections.answers = {{DialError::None, *c.connectionState}};
            rig.detector.SetConnection(42, "28800");
        }
        EXPECT_EQ(rig.detector.CarrierPresent(2), c.carrier);
        EXPECT_EQ(rig.portLines.reads, c.reads == kPort ? 1 : 0);
        EXPECT_EQ(rig.tableLines.reads, c.reads == kTable ? 1 : 0);
        if (c.reads == kPort) {
            EXPECT_EQ(rig.portLines.readDevice, "/dev/port3");
        }
        EXPECT_EQ(rig.connections.lastAsked, c.connectionState ? 42U : kNoConnection);
    }
}

// A setup that dials an entry is on line while the entry's connection is up, whoever made it;
// its modem lines, which may read carrier with nothing attached, are not asked. One that
// launches a program, or names no entry, keeps the lines.
TEST(CarrierPresent, ASetupThatDialsAnEntryFollowsThatEntrysConnection) {
    const struct {
        int32_t launchNormPgm;
        const char* target;
        bool entryUp;
        bool carrier;
        bool linesRead;
    } cases[] = {
        {0, "Mobile", true, true, false},
        {0, "Mobile", false, false, false},
        {1, "Mobile", false, true, true},
        {0, "", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.launchNormPgm << " \"" << c.target << "\" " << c.entryUp);
        DetectorRig rig;
        rig.settings.CarrierMode = 0;
        // The lines read carrier in each row, so a false result can only come from the entry's
        // connection being down.
        rig.portLines.status = 0x80;
        rig.setups.Current().LaunchNormPgm = c.launchNormPgm;
        rig.setups.Current().LaunchProgram = c.target;
        rig.connections.entryLink = {c.entryUp, c.entryUp ? "ppp0" : ""};
        EXPECT_EQ(rig.detector.CarrierPresent(0), c.carrier);
        EXPECT_EQ(rig.portLines.reads, c.linesRead ? 1 : 0);
        EXPECT_EQ(rig.detector.ConnectionInterface(), c.entryUp ? "ppp0" : "");
        if (!c.linesRead) {
            EXPECT_EQ(rig.connections.entriesAsked.back(), "Mobile");
        }
    }
}

// The detector writes the corrected mode back into the settings, so code that reads CarrierMode
// after this call finds 0 and not 7.
TEST(CarrierPresent, ModeAboveOneBecomesZeroForTheRestOfTheRun) {
    DetectorRig rig;
    rig.settings.CarrierMode = 7;
    rig.detector.CarrierPresent(0);
    EXPECT_EQ(rig.settings.CarrierMode, 0);
}

TEST(CarrierPresent, PortOutsideOneToFourHasNoModemButAConnectionCounts) {
    // Valid indexes are 0 to 3, so -1 and 4 lie just outside on either side. The lines would read
    // carrier if a port were asked, which makes the zero read count the real check.
    for (const int index : {-1, 4, 99}) {
        SCOPED_TRACE(index);
        DetectorRig rig;
        rig.portLines.status = 0x80;
        EXPECT_FALSE(rig.detector.CarrierPresent(index));
        EXPECT_EQ(rig.portLines.reads, 0);
        rig.detector.SetConnection(7, "28800");
        EXPECT_TRUE(rig.detector.CarrierPresent(index));
    }
}

TEST(CarrierPresent, AFailedStatusRequestLeavesTheLastStateToDecide) {
    DetectorRig rig;
    rig.detector.SetConnection(5, "28800");
    // The first call gets Connected and the second a failure. The failure must not count as a lost
    // carrier, so the second call still answers from the Connected seen before.
    rig.connections.answers = {{DialError::None, DialState::Connected},
                               {DialError::InvalidHandle, DialState::None}};
    EXPECT_TRUE(rig.detector.CarrierPresent(0));
    EXPECT_TRUE(rig.detector.CarrierPresent(0));
}

// Only a failed status request ends the polling; a Disconnected answer does not. In the second row
// two such answers are passed over and the third request fails, giving 3. In the last row the
// connection never goes away, so the limit of 5001 requests ends the loop, and the detector still
// forgets the handle.
TEST(HangUpConnection, PollsUntilTheConnectionIsGoneAtMost5001Times) {
    const struct {
        std::vector<std::pair<DialError, DialState>> answers;
        size_t requests;
    } cases[] = {
        {{{DialError::InvalidHandle, DialState::None}}, 1},
        {{{DialError::None, DialState::Disconnected},
          {DialError::None, DialState::Disconnected},
          {DialError::InvalidHandle, DialState::None}},
         3},
        {{{DialError::None, DialState::Connected}}, 5001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requests);
        DetectorRig rig;
        rig.connections.answers = c.answers;
        rig.detector.SetConnection(9, "28800");
        rig.detector.HangUpConnection();
        EXPECT_EQ(rig.connections.hungUp, std::vector<ConnectionHandle>{9});
        EXPECT_EQ(rig.connections.requests, c.requests);
        EXPECT_FALSE(rig.detector.HasConnection());
        EXPECT_EQ(rig.detector.ConnectSpeedText(), "Not Connected");
    }
}

// The first hang-up has no connection to act on, the second has one that belongs to the open
// dialog. Neither may reach the service, not even with a status request, and the handle and speed
// text must survive.
TEST(HangUpConnection, LeavesTheConnectDialogsCallAndNoCallAlone) {
    DetectorRig rig;
    rig.detector.HangUpConnection();
    rig.detector.SetConnection(3, "28800");
    rig.connectDialog.active = true;
    rig.detector.HangUpConnection();
    EXPECT_TRUE(rig.connections.hungUp.empty());
    EXPECT_EQ(rig.connections.requests, 0U);
    EXPECT_EQ(rig.detector.Connection(), 3U);
    EXPECT_EQ(rig.detector.ConnectSpeedText(), "28800");
}

// Four readings give two log lines. The first reading logs on, the second repeats it and logs
// nothing, 0 logs off, and the empty status also counts as off, so it adds no third line.
TEST(CarrierPresent, TheDiagnosticLogHearsOfEachChangeOnce) {
    DetectorRig rig;
    rig.settings.CarrierMode = 1;
    for (const std::optional<uint8_t> lines :
         {std::optional<uint8_t>(kCarrierDetectBit), std::optional<uint8_t>(kCarrierDetectBit),
          std::optional<uint8_t>(0), std::optional<uint8_t>()}) {
        rig.tableLines.status = lines;
        rig.detector.CarrierPresent(0);
    }
    using Line = testing::RecordingDiagnostics::Line;
    EXPECT_EQ(
        rig.diagnostics.lines,
        (std::vector<Line>{{DiagnosticTopic::Carrier, "carrier on (the serial status table)"},
                           {DiagnosticTopic::Carrier, "carrier off (the serial status table)"}}));
}

}  // namespace
}  // namespace dialtally
