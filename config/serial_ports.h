#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/serial_port.h"

namespace dialtally {

// [386Enh] COMnBase and COMnDevice of the first "system.ini" found in `directories`, or the
// defaults (0x3F8, 0x2F8, 0x3E8, 0x2E8 and /dev/ttyS0 to /dev/ttyS3). Never written. A
// system.ini that is there but cannot be read (not a regular file, too large) gives the
// defaults, and `report` is told why.
std::array<SerialPort, kSerialPortCount> ReadSerialPorts(
    const std::vector<std::filesystem::path>& directories,
    const std::function<void(const std::string& message)>& report = {});

}  // namespace dialtally
