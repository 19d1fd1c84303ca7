#include "log/log_fields.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "config/text_encoding.h"
#include "core/duration.h"
#include "log/civil_time.h"

namespace dialtally {

namespace {

// ---- Writing ----

// Blanks up to `width` characters (not bytes); a longer name is written whole. A line break
// in a name would split the record, so it is written as a blank.
std::string PaddedName(const std::string& name, int width) {
    std::string out = name;
    std::replace(out.begin(), out.end(), '\n', ' ');
    std::replace(out.begin(), out.end(), '\r', ' ');
    const size_t characters = CharacterCount(out);
    if (characters < static_cast<size_t>(width)) {
        out.append(static_cast<size_t>(width) - characters, ' ');
    }
    return out;
}

std::string Number(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The counter a duration field holds.
int32_t LogRecordValues::*DurationOf(LogField field) {
    switch (field) {
        case LogField::Session:
            return &LogRecordValues::session;
        case LogField::Total:
            return &LogRecordValues::total;
        case LogField::Prime:
            return &LogRecordValues::prime;
        default:
            return &LogRecordValues::today;
    }
}

// ---- Reading ----

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number of digits at the start of `text`, at most `most`.
size_t DigitRun(std::string_view text, size_t most) {
    size_t n = 0;
    while (n < text.size() && n < most && IsDigit(text[n])) {
        ++n;
    }
    return n;
}

int64_t Digits(std::string_view text) {
    int64_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Exactly `count` digits at `at`.
std::optional<int64_t> FixedDigits(std::string_view text, size_t at, size_t count) {
    if (text.size() < at + count || DigitRun(text.substr(at), count) != count) {
        return std::nullopt;
    }
    return Digits(text.substr(at, count));
}

// A date's three numbers as they stand, and how many digits each had.
struct DateNumbers {
    std::array<int64_t, 3> value{};
    std::array<size_t, 3> digits{};
};

int FullYear(int64_t number, size_t digits) {
    if (digits == 4) {
        return static_cast<int>(number);
    }
    const int twoDigits = static_cast<int>(number);
    return (Century(twoDigits) == "19" ? 1900 : 2000) + twoDigits;
}

std::optional<LocalTime> DateIn(DateOrder order, const DateNumbers& n) {
    // Where the year, the month and the day stand.
    const auto [y, m, d] = order == DateOrder::YearMonthDay   ? std::array{0, 1, 2}
                           : order == DateOrder::DayMonthYear ? std::array{2, 1, 0}
                                                              : std::array{2, 0, 1};
    if (n.digits[y] == 3 || n.digits[m] > 2 || n.digits[d] > 2) {
        return std::nullopt;
    }
    return CalendarDate(FullYear(n.value[y], n.digits[y]) - 1900, static_cast<int>(n.value[m] - 1),
                        static_cast<int>(n.value[d]));
}

bool ReadDate(const DateNumbers& numbers, DateOrder preferred, LocalTime& now) {
    std::optional<LocalTime> date = DateIn(preferred, numbers);
    // A record written under other date settings: the year last (30.11.26 is 30 November
    // 2026, not 26 November 2030), as most short-date pictures have it.
    for (const DateOrder other :
         {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay}) {
        if (!date && other != preferred) {
            date = DateIn(other, numbers);
        }
    }
    if (!date) {
        return false;
    }
    now.year = date->year;
    now.month = date->month;
    now.mday = date->mday;
    now.yday = date->yday;
    now.wday = date->wday;
    return true;
}

// Three digit runs joined by one separator, the same one twice: 5/17/96, 17.05.1996.
// `most` and `least` bound each run's length.
std::optional<size_t> DecodeSeparatedDate(std::string_view text, size_t least, size_t most,
                                          DateOrder preferred, LocalTime& now) {
    DateNumbers numbers;
    size_t at = 0;
    std::optional<char> separator;
    for (size_t part = 0; part < 3; ++part) {
        if (part > 0) {
            if (at >= text.size() || IsDigit(text[at]) || text[at] == '\n' ||
                (separator && text[at] != *separator)) {
                return std::nullopt;
            }
            separator = text[at++];
        }
        const size_t digits = DigitRun(text.substr(at), most);
        if (digits < least) {
            return std::nullopt;
        }
        numbers.value[part] = Digits(text.substr(at, digits));
        numbers.digits[part] = digits;
        at += digits;
    }
    if (!ReadDate(numbers, preferred, now)) {
        return std::nullopt;
    }
    return at;
}

std::optional<size_t> DecodeDigitDate(std::string_view text, DateOrder preferred, LocalTime& now) {
    const auto a = FixedDigits(text, 0, 2), b = FixedDigits(text, 2, 2),
               c = FixedDigits(text, 4, 2);
    if (!a || !b || !c || !ReadDate({{*a, *b, *c}, {2, 2, 2}}, preferred, now)) {
        return std::nullopt;
    }
    return 6;
}

std::optional<size_t> DecodeTime(std::string_view text, bool colons, LocalTime& now) {
    const size_t step = colons ? 3 : 2;
    const auto h = FixedDigits(text, 0, 2), m = FixedDigits(text, step, 2),
               s = FixedDigits(text, 2 * step, 2);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 60 ||
        (colons && (text[2] != ':' || text[5] != ':'))) {
        return std::nullopt;
    }
    now.hour = static_cast<int>(*h);
    now.minute = static_cast<int>(*m);
    now.second = static_cast<int>(*s);
    return 3 * step - (colons ? 1 : 0);
}

std::optional<int32_t> Tenths(bool negative, int64_t hours, int64_t minutes, int64_t seconds) {
    if (minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    const int64_t tenths = (hours * 3600 + minutes * 60 + seconds) * 10;
    if (tenths > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -tenths : tenths);
}

// FormatDuration's text: "-" for a negative value, the hours as a blank and two digits or as
// three digits and more, then ":mm:ss".
std::optional<size_t> DecodeDurationText(std::string_view text, int32_t& tenths) {
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    at += negative ? 1 : 0;
    size_t hourDigits = 0;
    if (at < text.size() && text[at] == ' ') {
        ++at;
        hourDigits = DigitRun(text.substr(at), 2) == 2 ? 2 : 0;
    } else {
        hourDigits = DigitRun(text.substr(at), 6);
        hourDigits = hourDigits >= 3 ? hourDigits : 0;
    }
    if (hourDigits == 0) {
        return std::nullopt;
    }
    const int64_t hours = Digits(text.substr(at, hourDigits));
    at += hourDigits;
    const auto m = FixedDigits(text, at + 1, 2), s = FixedDigits(text, at + 4, 2);
    if (!m || !s || text[at] != ':' || text[at + 3] != ':') {
        return std::nullopt;
    }
    const auto value = Tenths(negative, hours, *m, *s);
    if (!value) {
        return std::nullopt;
    }
    tenths = *value;
    return at + 6;
}

// The data style's digits: `width` characters, a "-" taking the place of the first digit.
std::optional<size_t> DecodeDurationDigits(std::string_view text, size_t width, int32_t& tenths) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t digits = width - (negative ? 1 : 0);
    const auto all = FixedDigits(text, negative ? 1 : 0, digits);
    if (!all) {
        return std::nullopt;
    }
    const auto value = Tenths(negative, *all / 10000, *all / 100 % 100, *all % 100);
    if (!value) {
        return std::nullopt;
    }
    tenths = *value;
    return width;
}

constexpr size_t kCallsField = kCallsWidth;

// "%5d": blanks, a "-" and digits, five characters or more; more only without blanks.
std::optional<size_t> DecodeCount(std::string_view text, bool exactlyFive, int lowest,
                                  int16_t& calls) {
    size_t at = 0;
    while (at < text.size() && at < kCallsField && text[at] == ' ') {
        ++at;
    }
    const size_t blanks = at;
    const bool negative = at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    const size_t digits = DigitRun(text.substr(at), 6);
    at += digits;
    if (digits == 0 || at < kCallsField || (at > kCallsField && (blanks > 0 || exactlyFive))) {
        return std::nullopt;
    }
    const int64_t value = (negative ? -1 : 1) * Digits(text.substr(at - digits, digits));
    if (value < lowest || value > INT16_MAX) {
        return std::nullopt;
    }
    calls = static_cast<int16_t>(value);
    return at;
}

std::optional<size_t> DecodeNumberedCalls(std::string_view text, int16_t& calls) {
    constexpr std::string_view kLabel = "Call #";
    if (!text.starts_with(kLabel)) {
        return std::nullopt;
    }
    size_t at = kLabel.size();
    const bool negative = at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    const size_t digits = DigitRun(text.substr(at), 6);
    const int64_t value = (negative ? -1 : 1) * Digits(text.substr(at, digits));
    if (digits == 0 || value < INT16_MIN || value > INT16_MAX) {
        return std::nullopt;
    }
    calls = static_cast<int16_t>(value);
    return at + digits;
}

// The rest of the line; a padded name is at least as long as its field.
std::optional<size_t> DecodeName(std::string_view text, bool padded, std::string& name) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view bytes = text.substr(0, end);
    if (padded) {
        if (bytes.size() < static_cast<size_t>(kPaddedNameWidth)) {
            return std::nullopt;
        }
        bytes = bytes.substr(0, bytes.find_last_not_of(' ') + 1);
    }
    name = DecodeProfileText(bytes);
    return end;
}

}  // namespace

DateOrder OrderOf(DateForm form) {
    switch (form) {
        case DateForm::YearFirst:
            return DateOrder::YearMonthDay;
        case DateForm::DayFirst:
            return DateOrder::DayMonthYear;
        default:
            return DateOrder::MonthDayYear;
    }
}

std::string EncodeField(const FieldPlace& place, const DateStyle& date, const LogRecordValues& v) {
    switch (place.form) {
        case FieldForm::None:
            return {};
        case FieldForm::LocaleDate:
            return LocaleDateText(ChooseDateForm(date.picture), date.separator, v.now);
        case FieldForm::TwoDigitDate:
            return TwoDigitDate(ChooseDateForm(date.picture), date.separator, v.now);
        case FieldForm::DigitDate:
            return TwoDigitDate(ChooseDateForm(date.picture), std::nullopt, v.now);
        case FieldForm::ColonTime:
            return TimeText(v.now, true);
        case FieldForm::DigitTime:
            return TimeText(v.now, false);
        case FieldForm::NumberedCalls:
            return "Call #" + std::to_string(v.calls);
        case FieldForm::WideCalls:
            return Number("%5d", v.calls);
        case FieldForm::FiveCalls:
            return Number("%5d", std::max<int>(v.calls, kLowestFiveCalls));
        case FieldForm::WholeName:
            return PaddedName(v.setupName, 0);
        case FieldForm::PaddedName:
            return PaddedName(v.setupName, kPaddedNameWidth);
        case FieldForm::DurationText:
            if (!place.notAvailable.empty() && !v.primeEnabled) {
                return std::string(place.notAvailable);
            }
            return FormatDuration(v.*DurationOf(place.field));
        case FieldForm::SevenDigits:
            return DurationDigits(v.*DurationOf(place.field), 3);
        case FieldForm::SixDigits:
            return DurationDigits(v.*DurationOf(place.field), 2);
    }
    return {};
}

std::optional<size_t> DecodeField(const FieldPlace& place, std::string_view text,
                                  DateOrder preferred, LogRecordValues& v) {
    switch (place.form) {
        case FieldForm::None:
            return 0;
        case FieldForm::LocaleDate:
            return DecodeSeparatedDate(text, 1, 4, preferred, v.now);
        case FieldForm::TwoDigitDate:
            return DecodeSeparatedDate(text, 2, 2, preferred, v.now);
        case FieldForm::DigitDate:
            return DecodeDigitDate(text, preferred, v.now);
        case FieldForm::ColonTime:
            return DecodeTime(text, true, v.now);
        case FieldForm::DigitTime:
            return DecodeTime(text, false, v.now);
        case FieldForm::NumberedCalls:
            return DecodeNumberedCalls(text, v.calls);
        case FieldForm::WideCalls:
            return DecodeCount(text, false, INT16_MIN, v.calls);
        case FieldForm::FiveCalls:
            return DecodeCount(text, true, kLowestFiveCalls, v.calls);
        case FieldForm::WholeName:
            return DecodeName(text, false, v.setupName);
        case FieldForm::PaddedName:
            return DecodeName(text, true, v.setupName);
        case FieldForm::DurationText:
            if (!place.notAvailable.empty() && text.starts_with(place.notAvailable)) {
                v.primeEnabled = false;
                return place.notAvailable.size();
            }
            v.primeEnabled = v.primeEnabled || place.field == LogField::Prime;
            return DecodeDurationText(text, v.*DurationOf(place.field));
        case FieldForm::SevenDigits:
            v.primeEnabled = v.primeEnabled || place.field == LogField::Prime;
            return DecodeDurationDigits(text, 7, v.*DurationOf(place.field));
        case FieldForm::SixDigits:
            return DecodeDurationDigits(text, 6, v.*DurationOf(place.field));
    }
    return std::nullopt;
}

}  // namespace dialtally
