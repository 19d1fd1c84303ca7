#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "log/log_book.h"

namespace dialtally {

// A month of the calendar: year (1996) and month (1 = January).
struct MonthKey {
    int year = 0;
    int month = 0;
    auto operator<=>(const MonthKey&) const = default;
};

// One record of the log as the viewer lists it.
struct LogRow {
    LogEntry entry;
    int source = 0;              // which of the files read
    std::optional<int64_t> day;  // days since 1 January 1970; none without the date item
    // The part of the session that fell in prime time: the growth of the prime counter since
    // the setup's session record before it. Known only when that record is in the same file,
    // no reset of the setup lies between, and the growth fits in the session.
    std::optional<int32_t> primePart;
    // What the session moved, from the traffic file beside its log; none when not there.
    std::optional<InterfaceBytes> traffic;

    bool IsSession() const { return entry.values.kind == RecordKind::Session; }
    // The session's time in tenths; 0 for a reset record or one without the session item.
    int32_t SessionTime() const;
    std::optional<MonthKey> Month() const;
};

// The rows of the books' records: dated rows in date and time order (records of one moment
// in file order), then the undated ones in file order.
std::vector<LogRow> MakeRows(std::span<const LogBook* const> books);

// The months that hold dated rows, in order; the setup names of the rows, sorted.
std::vector<MonthKey> MonthsOf(const std::vector<LogRow>& rows);
std::vector<std::string> SetupNamesOf(const std::vector<LogRow>& rows);

// Which rows are shown: of one month (nullopt: the undated rows), of one setup or of all.
struct RowFilter {
    std::optional<MonthKey> month;
    std::optional<std::string> setup;
};
std::vector<const LogRow*> SelectRows(const std::vector<LogRow>& rows, const RowFilter& filter);

// Session time and number of sessions; the prime part and the traffic where the rows say.
struct TimeSum {
    int64_t time = 0;   // tenths
    int64_t prime = 0;  // tenths, of the sessions whose prime part is known
    int sessions = 0;
    // Of the sessions whose traffic is known; none when no session's is.
    std::optional<InterfaceBytes> traffic;
    void Add(const LogRow& row);
};

struct WeekSum {
    int isoYear = 0;
    int isoWeek = 0;
    TimeSum sum;  // of the week's days in the month
};

// The sums of a month's rows: per day of the month (index 0 is the 1st), per ISO week (weeks
// start on Monday), and of the month.
struct MonthSums {
    std::vector<TimeSum> days;
    std::vector<WeekSum> weeks;
    TimeSum month;
};
MonthSums SumMonth(MonthKey month, std::span<const LogRow* const> rows);

int DaysInMonth(MonthKey month);

}  // namespace dialtally
