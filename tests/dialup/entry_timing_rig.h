#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialup/carrier_detector.h"
#include "platform/modem_status.h"
#include "tests/support/engine_rig.h"

namespace dialtally::testing {

// An engine in automatic mode on the real carrier detector, for a setup that dials `entry` with
// a carrier delay of two seconds. The service and the modem lines are the deriving rig's: they
// are only bound here, and used once the rig is made.
struct EntryTimingRig : EngineRig {
    EntryTimingRig(const std::string& entry, ConnectionControl& service, ModemStatusReader& lines)
        : EngineRig(EngineParts{&detector, nullptr}), detector{model,   setups,
                                                               ports,   {lines, lines},
                                                               service, noConnectDialog} {
        settings.Mode = 0;
        settings.CarrierMode = 0;
        settings.Port = 1;
        settings.CDExit = 0;
        Setup().LaunchNormPgm = 0;
        Setup().LaunchProgram = entry;
        Setup().CDelay = 1;
        Setup().CDelaySecs = 2;
    }

    // The carrier delay's count after each of `ticks` ticks; -1 once timing runs.
    std::vector<int> DelayCounts(int ticks) {
        std::vector<int> counts;
        for (int tick = 0; tick < ticks; ++tick) {
            Tick();
            counts.push_back(account.Timing() ? -1 : account.CarrierDelayCount());
        }
        return counts;
    }

    std::array<SerialPort, kSerialPortCount> ports{};
    struct : ConnectDialogState {
        bool ConnectDialogActive() const override { return false; }
    } noConnectDialog;
    CarrierDetector detector;
};

}  // namespace dialtally::testing
