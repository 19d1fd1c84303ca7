#include "core/pace_forecast.h"

namespace dialtally {

namespace {

// The warning check's margin for a negative warning value: half a second.
constexpr int32_t kNegativeWarningMargin = 5;

}  // namespace

std::optional<PaceTarget> PaceTargetOf(const SetupEntry& setup) {
    if (setup.WarnEnable != 0 && setup.WarnTtlData != 0) {
        const int32_t w = setup.WarnTtlData;
        return PaceTarget{PaceGoal::TotalWarning, w > 0 ? w : w - kNegativeWarningMargin};
    }
    if (setup.TotalReset < 0) {
        return PaceTarget{PaceGoal::TimeLeftUsedUp, 0};
    }
    return std::nullopt;
}

std::optional<int64_t> ForecastMoment(const std::vector<PacePoint>& history, int sessions,
                                      int64_t now, int32_t liveTotal, const PaceTarget& target) {
    if (history.empty() || sessions < kPaceLeastSessions) {
        return std::nullopt;
    }
    const PacePoint& first = history.front();
    const int64_t span = now - first.moment;
    const int64_t growth = int64_t{liveTotal} - first.total;
    if (span < kPaceLeastSpan || growth <= 0 || liveTotal >= target.total) {
        return std::nullopt;
    }
    // Seconds of calendar per tenth of on-line time, applied to what is left.
    const long double remaining = static_cast<long double>(target.total) - liveTotal;
    const long double ahead = remaining * static_cast<long double>(span) / growth;
    if (ahead > static_cast<long double>(kPaceFarthest)) {
        return std::nullopt;
    }
    return now + static_cast<int64_t>(ahead);
}

std::string PaceText(PaceGoal goal, const std::string& dateText) {
    return goal == PaceGoal::TotalWarning
               ? "at this pace the total time warning is reached on " + dateText
               : "at this pace the time left is used up on " + dateText;
}

}  // namespace dialtally
