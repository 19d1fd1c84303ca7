#pragma once

#include <cstdint>
#include <optional>

#include "platform/serial_port.h"

namespace dialtally {

// Bits of a serial port's modem status register.
inline constexpr uint8_t kClearToSendBit = 0x10;
inline constexpr uint8_t kDataSetReadyBit = 0x20;
inline constexpr uint8_t kRingIndicatorBit = 0x40;
inline constexpr uint8_t kCarrierDetectBit = 0x80;

// Reads the modem lines of a serial port, as the bits of its modem status register; nothing
// when the port cannot be read.
class ModemStatusReader {
  public:
    virtual ~ModemStatusReader() = default;
    virtual std::optional<uint8_t> ReadModemStatus(const SerialPort& port) = 0;
};

}  // namespace dialtally
