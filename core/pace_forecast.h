#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/setup_entry.h"

namespace dialtally {

// What the total time is heading for: the total time warning, or, for a total that counts time
// left (a negative reset value), the end of that time.
enum class PaceGoal { TotalWarning, TimeLeftUsedUp };

struct PaceTarget {
    PaceGoal goal;
    int32_t total;  // tenths: the total at which the goal is reached
};

// The total time warning when warnings are on and it is set (reached as the warning check
// reaches it: at W, or for a negative W at W - 5); else the end of the time left when the
// total's reset value is negative; else nothing to forecast.
std::optional<PaceTarget> PaceTargetOf(const SetupEntry& setup);

// The total time at moments since the setup's last reset, oldest first. Moments are seconds
// on the civil scale (local date and time counted as if UTC). The first point may be the reset
// itself, with the total its reset value.
struct PacePoint {
    int64_t moment;
    int32_t total;  // tenths
};

// Too little history to tell a pace: fewer than kPaceLeastSessions session records since the
// reset, or less than kPaceLeastSpan of time from the first point to now.
inline constexpr int kPaceLeastSessions = 3;
inline constexpr int64_t kPaceLeastSpan = 3 * 86400;
// A forecast further off than this says nothing a user can act on.
inline constexpr int64_t kPaceFarthest = 5 * 366 * 86400;

// When, at the pace from the first point to now, the total reaches the target: a civil moment.
// Nothing with too little history, no growth, a target already reached, or one too far off.
std::optional<int64_t> ForecastMoment(const std::vector<PacePoint>& history, int sessions,
                                      int64_t now, int32_t liveTotal, const PaceTarget& target);

// "at this pace the total time warning is reached on 12/24/26" and its time-left form.
std::string PaceText(PaceGoal goal, const std::string& dateText);

}  // namespace dialtally
