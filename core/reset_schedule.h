#pragma once

#include <cstdint>
#include <optional>

#include "core/setup_entry.h"
#include "platform/wall_clock.h"

namespace dialtally {

// When the setup's scheduled reset is due at `now` (whose DayNumber is `today`): the new
// ResetDay to store. Nothing when no reset is due.
std::optional<int32_t> DueReset(const SetupEntry& setup, const LocalTime& now, int32_t today);

}  // namespace dialtally
