#pragma once

#include <cstdint>

#include "core/setup_entry.h"

namespace dialtally {

// Whether the time of day lies in the setup's prime window for that weekday. A window that
// crosses midnight includes its start and excludes its end; any other window excludes its
// start and includes its end; equal bounds are never prime.
bool InPrimeWindow(const SetupEntry& setup, int weekDay, int32_t timeOfDay);

}  // namespace dialtally
