#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "log/log_date.h"
#include "log/log_layout.h"
#include "log/log_record.h"

namespace dialtally {

// How a date's three numbers are ordered: by the date form of the short-date picture.
enum class DateOrder { YearMonthDay, DayMonthYear, MonthDayYear };
DateOrder OrderOf(DateForm form);

// The value of one field as the writer spells it, without the text before it.
std::string EncodeField(const FieldPlace& place, const DateStyle& date,
                        const LogRecordValues& values);

// Reads the value of one field from the start of `text` into `values`; the number of bytes it
// took, or nullopt when the text does not hold that field there. A date is read in the
// `preferred` order when it is a date in that order, else in the first other order in which
// it is one: day first, month first, year first. Names come back as UTF-8, trailing blanks of a
// padded name dropped.
std::optional<size_t> DecodeField(const FieldPlace& place, std::string_view text,
                                  DateOrder preferred, LogRecordValues& values);

}  // namespace dialtally
