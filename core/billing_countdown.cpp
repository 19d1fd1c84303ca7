#include "core/billing_countdown.h"

#include <cstdio>

namespace dialtally {

std::optional<int64_t> MillisecondsToNextUnit(int16_t roundupSec, int32_t liveSessionMs) {
    if (roundupSec <= 0 || liveSessionMs <= 0) {
        return std::nullopt;
    }
    const int64_t unit = int64_t{roundupSec} * 1000;
    const int64_t into = liveSessionMs % unit;
    return into == 0 ? 0 : unit - into;
}

std::string NextUnitText(int64_t milliseconds) {
    const int64_t seconds = (milliseconds + 999) / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "next unit in %lld:%02lld",
                  static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string TipWithCountdown(const std::string& tip, int16_t roundupSec, bool timing,
                             int32_t liveSessionMs) {
    const std::optional<int64_t> left = MillisecondsToNextUnit(roundupSec, liveSessionMs);
    if (!timing || !left) {
        return tip;
    }
    return tip + "\n" + NextUnitText(*left);
}

}  // namespace dialtally
