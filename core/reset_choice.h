#pragma once

namespace dialtally {

// The boxes of the Reset Timers dialog: which counters go back to their reset values.
struct ResetChoice {
    bool session = false;
    bool today = false;
    bool total = false;
    bool prime = false;
    bool totalCalls = false;
    bool callsToday = false;
};

}  // namespace dialtally
