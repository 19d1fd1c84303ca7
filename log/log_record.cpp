#include "log/log_record.h"

#include <cstdio>

#include "log/log_fields.h"

namespace dialtally {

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
    const RecordLayout& layout = LayoutOf(LogStyleOf(recordFormat));
    std::string out(layout.Heading(values.kind));
    for (const FieldPlace& place : layout.fields) {
        if (HasField(itemSet, place.field)) {
            out += place.before;
            out += EncodeField(place, date, values);
        }
    }
    out += '\n';
    return out;
}

}  // namespace dialtally
