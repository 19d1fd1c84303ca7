#include "dialogkit/exchange_rules.h"

#include <charconv>

#include "core/duration.h"

namespace dialtally {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class T>
Checked<T> Refused(std::string message) {
    return Checked<T>{std::nullopt, std::move(message)};
}

}  // namespace

std::string IntegerRangeMessage(int64_t min, int64_t max) {
    return "Please enter an integer between " + std::to_string(min) + " and " +
           std::to_string(max) + ".";
}

std::string MaxCharsMessage(int maxChars) {
    return "Please enter no more than " + std::to_string(maxChars) + " characters.";
}

std::string IntegerRule::Text(int64_t value) const {
    return std::to_string(value);
}

Checked<int64_t> IntegerRule::Read(std::string_view text) const {
    std::string_view number = Trimmed(text);
    if (number.starts_with('+') && !number.substr(1).starts_with('-')) {
        number.remove_prefix(1);
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (end != number.data() + number.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        return Refused<int64_t>("Please enter an integer.");
    }
    if (error == std::errc::result_out_of_range || value < min || value > max) {
        return Refused<int64_t>(IntegerRangeMessage(min, max));
    }
    return {value, {}};
}

Checked<std::string> TextRule::Read(std::string_view text) const {
    if (CharacterCount(text) > static_cast<size_t>(maxChars)) {
        return Refused<std::string>(MaxCharsMessage(maxChars));
    }
    return {std::string(text), {}};
}

std::string DurationRule::Text(int32_t tenths) const {
    return FormatDuration(tenths);
}

Checked<int32_t> DurationRule::Read(std::string_view text) const {
    if (CharacterCount(text) > static_cast<size_t>(maxChars)) {
        return Refused<int32_t>(MaxCharsMessage(maxChars));
    }
    const std::optional<int32_t> tenths = ParseDuration(Trimmed(text));
    if (!tenths || !IsWholeDurationText(Trimmed(text))) {
        return Refused<int32_t>("Please enter a time as hours:minutes:seconds, such as 01:30:00.");
    }
    return {*tenths, {}};
}

}  // namespace dialtally
