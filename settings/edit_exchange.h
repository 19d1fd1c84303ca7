#pragma once

#include <cstdint>

#include "core/setup_table.h"
#include "platform/wall_clock.h"
#include "settings/setup_edit.h"

namespace dialtally {

// The Edit sheet's working copy for setup `index`. The placeholder opens as a fresh record
// titled for its place ("Connection 5"); every other setup as it is stored, with
// `sessionTime` as the running session's time. What no page shows stays the setup's.
SetupEdit SetupEditOf(const SetupTable& setups, int index, int32_t sessionTime,
                      int32_t allDaysSame);

// The setup as the pages leave it after OK, from the `stored` one it was opened for. `today`
// places the first weekly or monthly reset.
SetupEntry EditedSetup(const SetupEdit& edit, const SetupEntry& stored, const LocalTime& today);

}  // namespace dialtally
