#pragma once

#include <cstdint>
#include <string>

namespace dialtally {

// A serial port the carrier detection may watch.
struct SerialPort {
    int32_t statusRegister;  // the port's base address plus 6, as the system's profile gives it
    std::string device;      // the device that stands for the port here
};

inline constexpr int kSerialPortCount = 4;

}  // namespace dialtally
