#pragma once

#include <filesystem>

#include "platform/interface_counters.h"

namespace dialtally {

// The counters as sysfs shows them: ROOT/NAME/statistics/rx_bytes and tx_bytes, each one
// decimal number. A name that is not a plain interface name (empty, longer than the kernel
// allows, ".", "..", or holding a "/") is never looked up, so what a dial-up service reports
// cannot lead the reading elsewhere.
class SysfsInterfaceCounters final : public InterfaceCounters {
  public:
    explicit SysfsInterfaceCounters(std::filesystem::path root = "/sys/class/net");

    std::optional<InterfaceBytes> Read(const std::string& interfaceName) override;

  private:
    std::filesystem::path root_;
};

}  // namespace dialtally
