#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialtally {

// " 05:07:09" style text of a duration in tenths, rounded to whole seconds; hours take a
// three-character field and negative values get a leading "-".
std::string FormatDuration(int32_t tenths);

// Reads "[-]h:m:s" (fields like atoi, none range-checked) into tenths. Text with fewer than two
// ":" is refused rather than guessed at.
std::optional<int32_t> ParseDuration(std::string_view text);

// Whether ParseDuration reads every character of `text` as what it looks like: three fields of
// digits, each with blanks and a sign at most, and a total within the range of a duration.
// ParseDuration reads other texts too ("1:2:3:4" as 1:02:03), but a dialog refuses them rather
// than store a value the user did not type.
bool IsWholeDurationText(std::string_view text);

// Days counted so that consecutive calendar days give consecutive numbers.
int32_t DayNumber(int yearsSince1900, int dayOfYear);
// The same count without the 32-bit limit.
int64_t WideDayNumber(int64_t yearsSince1900, int64_t dayOfYear);

}  // namespace dialtally
