#pragma once

#include <cstdint>
#include <string>

#include "log/log_date.h"
#include "log/log_layout.h"
#include "platform/wall_clock.h"

namespace dialtally {

// Everything one record shows, taken at the moment it is written.
struct LogRecordValues {
    RecordKind kind = RecordKind::Session;
    LocalTime now;
    std::string setupName;
    int32_t session = 0;  // tenths
    int32_t total = 0;
    int32_t prime = 0;
    int32_t today = 0;
    int16_t calls = 0;
    bool primeEnabled = false;
};

// One record in the style of LogRecFmt (0 three lines, 1 one text line, any other one data
// line) with the items of LogOpt, line ends included.
std::string FormatLogRecord(int32_t recordFormat, uint32_t itemSet, const DateStyle& date,
                            const LogRecordValues& values);

// The data style's digit fields. Seven digits (three for the hours) for the session, total and
// prime times; six (two for the hours) for today's time. A value too large for its field is
// written as the largest the field holds (9995959, 995959); a negative one (time left) as "-"
// and its magnitude in the places that remain (-012345 for 1:23:45 left), or the smallest the
// field holds when it does not fit (-995959, -95959). Every field keeps its width.
std::string DurationDigits(int32_t tenths, int hourDigits);

}  // namespace dialtally
