#pragma once

#include "platform/wall_clock.h"

namespace dialtally {

// The C library's local time, in the zone of TZ or the system.
class LocalWallClock final : public WallClock {
  public:
    LocalTime LocalNow() override;
};

}  // namespace dialtally
