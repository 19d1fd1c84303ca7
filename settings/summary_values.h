#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/session_account.h"
#include "platform/interface_counters.h"

namespace dialtally {

// What the Connection Summary shows, taken once when it opens.
struct SummaryValues {
    int32_t session = 0;  // tenths, live
    int32_t today = 0;
    int32_t total = 0;
    std::optional<int32_t> prime;  // none while the setup keeps no prime time
    int32_t totalCalls = 0;
    int32_t callsToday = 0;
    std::string speed;
    // What the running or the last session moved; none when its interface was never read.
    std::optional<InterfaceBytes> traffic;
};

// The current setup's live values, the connection's speed text and the session's traffic.
SummaryValues SummaryOf(const SessionAccount& account, std::string speedText,
                        std::optional<InterfaceBytes> traffic);

}  // namespace dialtally
