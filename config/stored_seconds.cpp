#include "config/stored_seconds.h"

#include <algorithm>
#include <limits>

#include "core/c_number.h"

namespace dialtally {

int64_t ParseCLong(std::string_view text) {
    bool negative = false;
    size_t i = SkipToCDigits(text, negative);
    // Gathered as a negative number, which reaches one further than a positive one.
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (value < (kLowest + digit) / 10) {
            value = kLowest;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    return value == kLowest ? std::numeric_limits<int64_t>::max() : -value;
}

int32_t TenthsOfStoredSeconds(std::string_view text) {
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    // Held first in seconds, so that the multiplication cannot overflow.
    const int64_t seconds = std::clamp<int64_t>(ParseCLong(text), kLow, kHigh);
    return static_cast<int32_t>(std::clamp<int64_t>(seconds * 10, kLow, kHigh));
}

}  // namespace dialtally
