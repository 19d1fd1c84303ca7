#include "core/duration.h"

#include "core/c_number.h"

#include <algorithm>
#include <array>
#include <charconv>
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

namespace {

constexpr std::string_view kBlanks = " \t";

// A field as atoi reads it, when nothing but blanks is left over; nothing otherwise.
std::optional<int64_t> WholeField(std::string_view field) {
    field.remove_prefix(std::min(field.find_first_not_of(kBlanks), field.size()));
    const size_t end = field.find_last_not_of(kBlanks);
    field = end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1);
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+')) {
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return 0;
    }
    int64_t value = 0;
    const auto [last, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || last != field.data() + field.size() || value > INT32_MAX) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

bool IsWholeDurationText(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    std::array<int64_t, 3> fields{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t colon = text.find(':');
        if ((colon == std::string_view::npos) != (i == fields.size() - 1)) {
            return false;
        }
        const std::optional<int64_t> field = WholeField(text.substr(0, colon));
        if (!field) {
            return false;
        }
        fields[i] = *field;
        text.remove_prefix(colon == std::string_view::npos ? text.size() : colon + 1);
    }
    const int64_t tenths = (fields[0] * 3600 + fields[1] * 60 + fields[2]) * 10;
    return tenths >= -INT32_MAX && tenths <= INT32_MAX;
}

int64_t WideDayNumber(int64_t yearsSince1900, int64_t dayOfYear) {
    return 365 * (yearsSince1900 - 92) + (yearsSince1900 - 93) / 4 + dayOfYear;
}

int32_t DayNumber(int yearsSince1900, int dayOfYear) {
    // Wraps like the 32-bit arithmetic it was made with; only far-off dates come near that.
    return static_cast<int32_t>(static_cast<uint32_t>(WideDayNumber(yearsSince1900, dayOfYear)));
}

}  // namespace dialtally
