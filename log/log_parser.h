#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/log_date.h"
#include "log/log_fields.h"
#include "log/log_layout.h"
#include "log/log_record.h"

namespace dialtally {

// One record read back: its values, the style it was written in and the item set it was
// read with. Values of items the record does not hold stay at their defaults.
struct LogEntry {
    LogRecordValues values;
    LogStyle style = LogStyle::ThreeLines;
    uint32_t items = 0;
    int line = 0;  // where it starts in the file, from 1

    bool Has(LogField field) const { return HasField(items, field); }
};

// A line, or the lines of a three-line entry, that could not be read.
struct UnreadableRecord {
    int line = 0;
    std::string text;  // as it stands, without its line end
};

// What the meter writes with: its LogOpt, and the order its short-date picture gives dates.
struct LogReadHints {
    uint32_t itemSet = 255;
    DateOrder dateOrder = DateOrder::DayMonthYear;
};
LogReadHints MakeReadHints(uint32_t logOpt, const DateStyle& date);

// Where reading stands in a file: the byte offset and line number of the next text to read,
// and the item set each style was last read with.
struct LogParseState {
    uint64_t offset = 0;
    int line = 1;
    std::array<std::optional<uint32_t>, kLogStyleCount> lastItems{};
};

struct ParsedLog {
    std::vector<LogEntry> entries;
    std::vector<UnreadableRecord> unreadable;
    // Where to read again when the file grows: the start of the record before the last one,
    // since the last may not have been whole and how it ends can change what the one before
    // it holds. Entries and unreadable records from its line on are read again.
    LogParseState resume;
};

// Reads the records of `text`, the bytes of a log file from `from.offset` on. Records of all
// three styles may follow one another in any order; blank lines are passed over, and
// anything else that is not a record is returned as unreadable.
//
// The styles with one line do not say which items they hold, and some item sets look alike
// (two durations may be any two of the four). A record is read with the hinted item set,
// the one the newest records are written with, when that reads the whole record; else with
// the item set the record of its style before it was read with; else with the nearest item
// set to that (fewest items changed, then more items before fewer) that reads it whole. An
// item set other than the hinted one is refused when the name it reads begins like another
// field (a digit, a blank, a "-", "Call #"): that is a damaged record whose broken fields the
// name would swallow.
ParsedLog ParseLog(std::string_view text, const LogReadHints& hints, const LogParseState& from);

}  // namespace dialtally
