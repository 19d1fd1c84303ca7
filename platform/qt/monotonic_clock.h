#pragma once

#include "platform/milli_clock.h"

namespace dialtally {

// CLOCK_MONOTONIC in milliseconds, cut to 32 bits so that it wraps like the counter the
// accounting was built around.
class MonotonicClock final : public MilliClock {
  public:
    uint32_t Milliseconds() override;
};

}  // namespace dialtally
