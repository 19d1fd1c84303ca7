#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace dialtally {

enum class RecordKind { Session = 0, Reset = 1 };

// LogOpt's items, one bit each.
namespace log_item {
inline constexpr uint32_t kDate = 1;
inline constexpr uint32_t kTime = 2;
inline constexpr uint32_t kSetupName = 4;
inline constexpr uint32_t kSession = 8;
inline constexpr uint32_t kTotal = 16;
inline constexpr uint32_t kPrime = 32;
inline constexpr uint32_t kToday = 64;
inline constexpr uint32_t kCallCount = 128;
}  // namespace log_item

// The three record styles: 0 three-line entries, 1 one text line, 2 one data line.
enum class LogStyle { ThreeLines = 0, TextLine = 1, DataLine = 2 };
inline constexpr int kLogStyleCount = 3;

// LogRecFmt 0 and 1 are their styles; every other value is the data style.
LogStyle LogStyleOf(int32_t recordFormat);

// What a field holds. LineBreak holds nothing: it is the start of the third line of a
// three-line entry.
enum class LogField { Date, Time, Calls, Name, Session, Total, Prime, Today, LineBreak };

// How a field's value is spelled.
enum class FieldForm {
    None,           // the line break
    LocaleDate,     // 5/17/96, 17.05.96, 05/17/1996: the date form of the short-date picture
    TwoDigitDate,   // 05/17/96: two digits each, in the form's order, with the separator
    DigitDate,      // 051796
    ColonTime,      // 14:03:22
    DigitTime,      // 140322
    NumberedCalls,  // Call #12
    WideCalls,      // "%5d"
    FiveCalls,      // "%5d", a count below -9999 written as -9999
    WholeName,      // the name as it is
    PaddedName,     // the name filled with blanks to 32 characters
    DurationText,   // FormatDuration: " 00:12:34", "123:45:06", "- 00:00:05"
    SevenDigits,    // three digits of hours, two of minutes, two of seconds
    SixDigits,      // two digits of hours
};

// One field in its place: the text written before it and the form of its value. A prime
// time with PrimeEnable off is written as `notAvailable` where the style has such a text.
struct FieldPlace {
    LogField field;
    std::string_view before;
    FieldForm form;
    std::string_view notAvailable = {};
};

// A record: its heading by kind, then the fields that the item set holds, in this order,
// then a line end.
struct RecordLayout {
    std::string_view sessionHeading;
    std::string_view resetHeading;
    std::span<const FieldPlace> fields;

    std::string_view Heading(RecordKind kind) const {
        return kind == RecordKind::Session ? sessionHeading : resetHeading;
    }
};

const RecordLayout& LayoutOf(LogStyle style);

// Whether an item set writes the field. The call count and the line break are tested on the
// number: the call count for every item set of 128 or more, the third line of a three-line
// entry for every item set of 8 or more.
bool HasField(uint32_t itemSet, LogField field);

inline constexpr int kPaddedNameWidth = 32;
inline constexpr int kCallsWidth = 5;
inline constexpr int kLowestFiveCalls = -9999;

}  // namespace dialtally
