#include "core/duration.h"

#include "core/c_number.h"

#include <cstdio>

namespace dialtally {

std::string FormatDuration(int32_t tenths) {
    const int64_t magnitude = tenths < 0 ? -static_cast<int64_t>(tenths) : tenths;
    int64_t seconds = magnitude / 10;
    if (magnitude % 10 >= 5) {
        ++seconds;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%s%3.2lld:%02lld:%02lld", tenths < 0 ? "-" : "",
                  static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::optional<int32_t> ParseDuration(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const size_t first = text.find(':');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const int64_t hours = ParseCInt(text.substr(0, first));
    const int64_t minutes = ParseCInt(text.substr(first + 1, second - first - 1));
    const int64_t seconds = ParseCInt(text.substr(second + 1));
    const int64_t total = (hours * 3600 + minutes * 60 + seconds) * 10;
    // Like the 32-bit arithmetic the stored values come from: wrap rather than overflow.
    const auto result = static_cast<int32_t>(static_cast<uint32_t>(total));
    return negative ? static_cast<int32_t>(0U - static_cast<uint32_t>(result)) : result;
}

int64_t WideDayNumber(int64_t yearsSince1900, int64_t dayOfYear) {
    return 365 * (yearsSince1900 - 92) + (yearsSince1900 - 93) / 4 + dayOfYear;
}

int32_t DayNumber(int yearsSince1900, int dayOfYear) {
    // Wraps like the 32-bit arithmetic it was made with; only far-off dates come near that.
    return static_cast<int32_t>(static_cast<uint32_t>(WideDayNumber(yearsSince1900, dayOfYear)));
}

}  // namespace dialtally
