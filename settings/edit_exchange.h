#pragma once

#include <cstdint>

#include "core/setup_table.h"
#include "platform/wall_clock.h"
#include "settings/edit_values.h"

namespace dialtally {

// The Edit sheet's pages for setup `index`. The placeholder opens as a fresh record titled
// for its place ("Connection 5"); every other setup as it is stored, with `sessionTime` as the
// running session's time.
EditValues EditValuesOf(const SetupTable& setups, int index, int32_t sessionTime,
                        int32_t allDaysSame);

// The pages' values into the setup, after OK. The title, the session time and AllDaysSame are
// not the setup's own and stay with the caller; `today` places the first weekly or monthly
// reset.
void ApplyEditValues(const EditValues& values, const LocalTime& today, SetupEntry& setup);

}  // namespace dialtally
