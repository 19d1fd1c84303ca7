#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dialtally {

// Bytes that went through a network interface, in each direction.
struct InterfaceBytes {
    uint64_t received = 0;
    uint64_t sent = 0;

    friend bool operator==(const InterfaceBytes&, const InterfaceBytes&) = default;
};

// The byte counters the kernel keeps for each network interface.
class InterfaceCounters {
  public:
    virtual ~InterfaceCounters() = default;
    // The counters of the interface now, counted from when it was made; nothing when there is
    // no such interface or its counters cannot be read. Never waits.
    virtual std::optional<InterfaceBytes> Read(const std::string& interfaceName) = 0;
};

}  // namespace dialtally
