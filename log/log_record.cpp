#include "log/log_record.h"

#include <algorithm>
#include <cstdio>

#include "core/duration.h"

namespace dialtally {

namespace {

constexpr std::string_view kIndent = "        ";
constexpr int kNameWidth = 32;

bool Has(uint32_t itemSet, uint32_t item) {
    return (itemSet & item) != 0;
}

// The call count is tested on the number, so any item set of 128 or more writes it.
bool HasCallCount(uint32_t itemSet) {
    return itemSet >= log_item::kCallCount;
}

// Blanks up to `width` characters (not bytes); a longer name is written whole. A line break
// in a name would split the record, so it is written as a blank.
std::string PaddedName(const std::string& name, int width) {
    std::string out;
    int characters = 0;
    for (const char c : name) {
        out += (c == '\n' || c == '\r') ? ' ' : c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    if (characters < width) {
        out.append(static_cast<size_t>(width - characters), ' ');
    }
    return out;
}

std::string Number(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string ThreeLineRecord(uint32_t items, const DateStyle& date, const LogRecordValues& v) {
    std::string out(kIndent);
    out.append(66, '-');
    out += '\n';
    out += kIndent;
    out += v.kind == RecordKind::Session ? "Session Log" : "Timers Reset";
    if (Has(items, log_item::kDate)) {
        out += ' ' + LocaleDateText(ChooseDateForm(date.picture), date.separator, v.now);
    }
    if (Has(items, log_item::kTime)) {
        out += ' ' + TimeText(v.now, true);
    }
    if (HasCallCount(items)) {
        out += " Call #" + std::to_string(v.calls);
    }
    if (Has(items, log_item::kSetupName)) {
        out += ' ' + PaddedName(v.setupName, 0);
    }
    if (items >= log_item::kSession) {
        out += '\n';
        out += kIndent;
    }
    if (Has(items, log_item::kSession)) {
        out += "Sess:" + FormatDuration(v.session);
    }
    if (Has(items, log_item::kTotal)) {
        out += "   Total:" + FormatDuration(v.total);
    }
    if (Has(items, log_item::kPrime)) {
        out += "   Prime:";
        out += v.primeEnabled ? FormatDuration(v.prime) : std::string(" N/A     ");
    }
    if (Has(items, log_item::kToday)) {
        out += "   Day:" + FormatDuration(v.today);
    }
    out += '\n';
    return out;
}

std::string TextLineRecord(uint32_t items, const DateStyle& date, const LogRecordValues& v) {
    std::string out(kIndent);
    out += v.kind == RecordKind::Session ? "SESSION " : "RESET   ";
    if (Has(items, log_item::kDate)) {
        out += TwoDigitDate(ChooseDateForm(date.picture), date.separator, v.now);
    }
    if (Has(items, log_item::kTime)) {
        out += ' ' + TimeText(v.now, true);
    }
    if (Has(items, log_item::kSession)) {
        out += ' ' + FormatDuration(v.session);
    }
    if (Has(items, log_item::kTotal)) {
        out += ' ' + FormatDuration(v.total);
    }
    if (Has(items, log_item::kPrime)) {
        out += v.primeEnabled ? ' ' + FormatDuration(v.prime) : std::string(" N/A      ");
    }
    if (Has(items, log_item::kToday)) {
        out += ' ' + FormatDuration(v.today);
    }
    if (HasCallCount(items)) {
        out += Number(" %5d", v.calls);
    }
    if (Has(items, log_item::kSetupName)) {
        out += ' ' + PaddedName(v.setupName, kNameWidth);
    }
    out += '\n';
    return out;
}

std::string DataLineRecord(uint32_t items, const DateStyle& date, const LogRecordValues& v) {
    std::string out = v.kind == RecordKind::Session ? "0" : "1";
    if (Has(items, log_item::kDate)) {
        out += TwoDigitDate(ChooseDateForm(date.picture), std::nullopt, v.now);
    }
    if (Has(items, log_item::kTime)) {
        out += TimeText(v.now, false);
    }
    if (Has(items, log_item::kSession)) {
        out += DurationDigits(v.session, 3);
    }
    if (Has(items, log_item::kTotal)) {
        out += DurationDigits(v.total, 3);
    }
    if (Has(items, log_item::kPrime)) {
        out += DurationDigits(v.prime, 3);
    }
    if (Has(items, log_item::kToday)) {
        out += DurationDigits(v.today, 2);
    }
    if (HasCallCount(items)) {
        // Five places: a count of calls left below -9999 is written as -9999.
        out += Number("%5d", std::max<int>(v.calls, -9999));
    }
    if (Has(items, log_item::kSetupName)) {
        out += PaddedName(v.setupName, kNameWidth);
    }
    out += '\n';
    return out;
}

}  // namespace

std::string DurationDigits(int32_t tenths, int hourDigits) {
    // Whole seconds rounded as the duration text rounds them.
    const int64_t magnitude = tenths < 0 ? -static_cast<int64_t>(tenths) : tenths;
    const int64_t seconds = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
    int64_t hours = seconds / 3600;
    int64_t minutes = seconds % 3600 / 60;
    int64_t secs = seconds % 60;
    const bool negative = tenths < 0;
    const int places = negative ? hourDigits - 1 : hourDigits;
    int64_t hourLimit = 1;
    for (int i = 0; i < places; ++i) {
        hourLimit *= 10;
    }
    if (hours >= hourLimit) {
        hours = hourLimit - 1;
        minutes = 59;
        secs = 59;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*lld%02lld%02lld", negative ? "-" : "", places,
                  static_cast<long long>(hours), static_cast<long long>(minutes),
                  static_cast<long long>(secs));
    return text;
}

std::string FormatLogRecord(int32_t recordFormat, uint32_t itemSet, const DateStyle& date,
                            const LogRecordValues& values) {
    switch (recordFormat) {
        case 0:
            return ThreeLineRecord(itemSet, date, values);
        case 1:
            return TextLineRecord(itemSet, date, values);
        default:
            return DataLineRecord(itemSet, date, values);
    }
}

}  // namespace dialtally
