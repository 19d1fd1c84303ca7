#pragma once

#include "platform/modem_status.h"

namespace dialtally {

// The modem lines of the port's device, asked of its driver. The device is opened for each
// reading and closed at once, and its line settings are left alone, so a dialler that has it
// open still hangs up the modem when it closes it.
class DeviceModemStatus final : public ModemStatusReader {
  public:
    std::optional<uint8_t> ReadModemStatus(const SerialPort& port) override;
};

}  // namespace dialtally
