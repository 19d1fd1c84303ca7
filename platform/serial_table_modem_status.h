#pragma once

#include <filesystem>
#include <utility>

#include "platform/modem_status.h"

namespace dialtally {

inline constexpr const char* kKernelSerialTable = "/proc/tty/driver/serial";

// The modem lines of the port as the kernel's serial status table lists them: the line whose
// "port:" is the port's base address, and its flags (CTS, DSR, RI, CD). Any file in that format
// will do.
class SerialTableModemStatus final : public ModemStatusReader {
  public:
    explicit SerialTableModemStatus(std::filesystem::path table) : table_(std::move(table)) {}
    std::optional<uint8_t> ReadModemStatus(const SerialPort& port) override;

  private:
    std::filesystem::path table_;
};

}  // namespace dialtally
