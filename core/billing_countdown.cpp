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

int32_t LiveSessionMs(const SessionAccount& account) {
    // A signed 32-bit value, as the round-up computes it.
    return static_cast<int32_t>(static_cast<uint32_t>(account.SessionTime()) * 100U +
                                (account.TickNow() - account.TickMark()));
}

std::optional<int64_t> MillisecondsToNextUnit(const SessionAccount& account) {
    if (!account.Timing()) {
        return std::nullopt;
    }
    return MillisecondsToNextUnit(account.Current().RoundupSec, LiveSessionMs(account));
}

std::string TipWithCountdown(const std::string& tip, const SessionAccount& account) {
    const std::optional<int64_t> left = MillisecondsToNextUnit(account);
    return left ? tip + "\n" + NextUnitText(*left) : tip;
}

}  // namespace dialtally
