#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/setup_entry.h"
#include "platform/wall_clock.h"

namespace dialtally {

// A scheduled reset as the Resets page shows it: the time of a daily reset (" 08:30"), the
// day of a weekly one ("Thursday"), the day of the month of a monthly one ("15").
std::string ResetTextOf(int32_t mode, int32_t resetData);

// Stores what `text` says for the reset mode chosen on the page into ResetData and, for the
// weekly and monthly modes, the first reset day from `today`. Mode -1 (none chosen) leaves
// both as they were; ResetMode itself is the caller's.
void ApplyResetText(int32_t mode, std::string_view text, const LocalTime& today, SetupEntry& setup);

}  // namespace dialtally
