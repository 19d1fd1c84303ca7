#pragma once

#include <cstdint>
#include <string>

#include "core/setup_entry.h"

namespace dialtally {

// The Edit sheet's working copy: the setup itself, with the little that its pages show beside
// it. Each page binds its own members of the one record. A fresh record is what the
// placeholder entry opens with: boxes clear, texts empty, numbers 0, no radio button selected.
struct SetupEdit : SetupEntry {
    SetupEdit() {
        PrimeEnd.fill(0);
        LaunchNormPgm = -1;
        ResetMode = -1;
    }

    int32_t position = 1;     // the setup's place in the list, from 1
    int32_t AllDaysSame = 0;  // a general setting, the same for every setup
    std::string resetText;    // ResetData as the Resets page types it
    int32_t SessionTime = 0;  // the running session's, not the setup's
};

}  // namespace dialtally
