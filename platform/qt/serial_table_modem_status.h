#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/modem_status.h"

namespace dialtally {

inline constexpr const char* kKernelSerialTable = "/proc/tty/driver/serial";

// The modem lines of the port as the kernel's serial status table lists them: the line whose
// "port:" is the port's base address, and its flags (CTS, DSR, RI, CD). Any regular file in that
// format will do; anything else (a FIFO, a device, a file too large) gives no status, and
// `report` hears why, once until the problem changes.
class SerialTableModemStatus final : public ModemStatusReader {
  public:
    using Reporter = std::function<void(const std::string& message)>;
    explicit SerialTableModemStatus(std::filesystem::path table, Reporter report = {})
        : table_(std::move(table)), report_(std::move(report)) {}
    std::optional<uint8_t> ReadModemStatus(const SerialPort& port) override;

  private:
    std::filesystem::path table_;
    Reporter report_;
    std::string lastProblem_;
};

}  // namespace dialtally
