#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dialtally {

// A serial port the carrier detection may watch.
struct SerialPort {
    int32_t statusRegister;  // the port's base address plus 6, as the system's profile gives it
    std::string device;      // the device that stands for the port here
};

inline constexpr int kSerialPortCount = 4;

// [386Enh] COMnBase and COMnDevice of the first "system.ini" found in `directories`, or the
// defaults (0x3F8, 0x2F8, 0x3E8, 0x2E8 and /dev/ttyS0 to /dev/ttyS3). Never written.
std::array<SerialPort, kSerialPortCount> ReadSerialPorts(
    const std::vector<std::filesystem::path>& directories);

}  // namespace dialtally
