// Automatic timing on the real carrier source: a serial status table that the test rewrites,
// and a simulated dial-up connection.
#include <gtest/gtest.h>

#include <QTest>

#include "core/tick_engine.h"
#include "dialup/carrier_detector.h"
#include "dialup/remote_access_codes.h"
#include "dialup/simulated_remote_access.h"
#include "platform/qt/device_modem_status.h"
#include "platform/qt/serial_table_modem_status.h"
#include "tests/support/engine_rig.h"
#include "tests/support/fake_time.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

using namespace dialtally::testing;

struct AutomaticRig : EngineRig {
    explicit AutomaticRig(std::string modemScript = "connect 0.2 28800 drop 0.5")
        : EngineRig(EngineParts{&detector, nullptr}), dialup(std::move(modemScript)) {
        settings.Mode = 0;
        settings.CarrierMode = 1;
        settings.Port = 2;
        WriteTable(false);
    }

    // The kernel's table as it reads with the second port's carrier on or off; the first port
    // always has one, so a reading of the wrong port shows.
    void WriteTable(bool carrier) {
        const auto next = dir.path() / "serial.new";
        WriteFile(next,
                  "serinfo:1.0 driver revision:\n"
                  "0: uart:16550A port:000003F8 irq:4 tx:0 rx:0 RTS|CTS|DTR|DSR|CD\n"
                  "1: uart:16550A port:000002F8 irq:3 tx:120 rx:96 RTS|CTS|DTR|DSR" +
                      std::string(carrier ? "|CD" : "") + "\n");
        std::filesystem::rename(next, dir.path() / "serial");
    }
    ConnectionStatus StatusNow() { return dialup.GetConnectStatus(detector.Connection()).value; }
    void WaitForState(DialState state) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return StatusNow().state == state; }, 10000));
    }
    ConnectionHandle Dial() {
        ConnectionHandle handle = kNoConnection;
        const RasResult<ConnectionHandle> dialled =
            dialup.Dial({kSimulatedEntry, "", "*", "user", "secret", "*"}, nullptr);
        handle = dialled.value;
        EXPECT_EQ(dialled.error, DialError::None);
        return handle;
    }

    TempDir dir;
    std::array<SerialPort, kSerialPortCount> ports{{{0x3F8 + 6, (dir.path() / "none").string()},
                                                    {0x2F8 + 6, (dir.path() / "none").string()},
                                                    {0x3E8 + 6, (dir.path() / "none").string()},
                                                    {0x2E8 + 6, (dir.path() / "none").string()}}};
    DeviceModemStatus portLines;
    SerialTableModemStatus table{dir.path() / "serial"};
    SimulatedRemoteAccess dialup;
    struct : ConnectDialogState {
        bool ConnectDialogActive() const override { return false; }
    } noConnectDialog;
    // The engine's carrier source: the real one, in place of the rig's fake.
    CarrierDetector detector{model, setups, ports, {portLines, table}, dialup, noConnectDialog};
};

TEST(AutomaticTiming, StartsAfterTheDelayAndStopsAsTheTableIsRewritten) {
    AutomaticRig rig;
    rig.settings.CDExit = 0;
    rig.setups.Current().CDelay = 1;
    rig.setups.Current().CDelaySecs = 3;
    rig.engine.StartStopCommand();
    rig.Tick();
    EXPECT_EQ(rig.surface.LampOf(Lamp::Carrier), false);
    EXPECT_FALSE(rig.account.Timing());

    rig.WriteTable(true);
    std::vector<int> counts;
    for (int tick = 0; tick < 4; ++tick) {
        rig.Tick();
        counts.push_back(rig.account.Timing() ? -1 : rig.account.CarrierDelayCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, -1}));
    EXPECT_EQ(rig.surface.LampOf(Lamp::Carrier), true);
    for (int tick = 0; tick < 10; ++tick) {
        rig.Tick();
    }
    rig.WriteTable(false);
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());
    EXPECT_TRUE(rig.account.TimerArmed());
    EXPECT_EQ(rig.surface.LampOf(Lamp::Carrier), false);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    // Timed up to the last tick that saw the carrier.
    EXPECT_EQ(rig.setups.Current().TotalTime, 10 * kTickPeriodMs / 100);
}

TEST(AutomaticTiming, FollowsADialUpConnectionRatherThanTheModemLine) {
    AutomaticRig rig;
    rig.settings.CDExit = 0;
    rig.WriteTable(true);
    rig.detector.SetConnection(rig.Dial(), "28800");
    rig.engine.StartStopCommand();
    rig.Tick();
    EXPECT_FALSE(rig.account.Timing());  // still dialling, whatever the modem line says

    rig.WaitForState(DialState::Connected);
    rig.Tick();
    EXPECT_TRUE(rig.account.Timing());
    EXPECT_EQ(rig.StatusNow().speed, "28800");

    rig.WaitForState(DialState::Disconnected);
    rig.Tick();
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
    EXPECT_FALSE(rig.detector.HasConnection());
    EXPECT_EQ(rig.detector.ConnectSpeedText(), "Not Connected");
    // With the connection gone the modem line counts again.
    rig.Tick();
    EXPECT_TRUE(rig.account.Timing());
}

TEST(AutomaticTiming, ManualModeReleasesADroppedConnectionAndTimesOn) {
    AutomaticRig rig("connect 0 drop 0.2");
    rig.settings.Mode = 1;
    rig.detector.SetConnection(rig.Dial(), "28800");
    rig.engine.StartStopCommand();
    rig.WaitForState(DialState::Connected);
    rig.Tick();
    EXPECT_TRUE(rig.detector.HasConnection());
    rig.WaitForState(DialState::Disconnected);
    rig.Tick();
    EXPECT_FALSE(rig.detector.HasConnection());
    EXPECT_EQ(rig.detector.ConnectSpeedText(), "Not Connected");
    EXPECT_TRUE(rig.account.Timing());
    EXPECT_EQ(rig.recorder.sessionEnds, 0);
}

}  // namespace
}  // namespace dialtally
