#pragma once

#include <cstdint>

namespace dialtally {

// Milliseconds since some fixed moment, only ever moving forward, wrapping at 2^32.
class MilliClock {
  public:
    virtual ~MilliClock() = default;
    virtual uint32_t Milliseconds() = 0;
};

}  // namespace dialtally
