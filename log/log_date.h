#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/wall_clock.h"

namespace dialtally {

// How the short-date picture orders a date, tested in this order: a picture that starts with
// "Y", one that starts with "D", one whose second character is "/" (month and day without
// leading zeros), and every other picture (two digits each); the last two each with a short
// or a long year.
enum class DateForm {
    YearFirst,
    DayFirst,
    MonthNoZerosShortYear,
    MonthNoZerosLongYear,
    MonthShortYear,
    MonthLongYear,
};

inline constexpr char kDefaultDateSeparator = '.';
inline constexpr std::string_view kDefaultShortDate = "dd/mm/yy";
inline constexpr int kShortDateLimit = 9;

// The [Intl] settings a record's date is written with.
struct DateStyle {
    char separator = kDefaultDateSeparator;
    std::string picture{"DD/MM/YY"};  // upper-cased, at most 9 characters
};

// From the [Intl] values sDate and sShortDate (nullopt: the key is missing). The separator is
// the first character of sDate; a missing or empty sDate, or one whose first character is not
// one printable ASCII character, gives "." so that a date keeps its width.
DateStyle MakeDateStyle(const std::optional<std::string>& sDate,
                        const std::optional<std::string>& sShortDate);

DateForm ChooseDateForm(std::string_view picture);

// "19" when the two-digit year is more than 50, "20" otherwise.
std::string_view Century(int twoDigitYear);

// The date of the locale date text: 17.05.96, 5/17/96, 5/17/1996, 05/17/1996, ...
std::string LocaleDateText(DateForm form, char separator, const LocalTime& now);
// The three two-digit texts in the form's order (year, month, day for year first; day, month,
// year for day first; month, day, year otherwise), joined by the separator when there is one.
std::string TwoDigitDate(DateForm form, std::optional<char> separator, const LocalTime& now);
// 09:05:07, or 090507 without the colons.
std::string TimeText(const LocalTime& now, bool colons);

}  // namespace dialtally
