// The viewer's tables: rows in date order across files, month pages, the setup filter, the
// sums per day, week and month, and the prime part of sessions.
#include <gtest/gtest.h>

#include "log/log_table.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

constexpr int32_t Minutes(int m) {
    return m * 600;
}

struct Record {
    RecordKind kind;
    int year, month, day, hour;
    const char* setup;
    int sessionMinutes;
    int primeMinutes;  // the prime counter after the record; -1: prime time off
};

std::string Text(std::initializer_list<Record> records, int32_t format = 1) {
    std::string text;
    for (const Record& r : records) {
        LogRecordValues v;
        v.kind = r.kind;
        v.now.year = r.year - 1900;
        v.now.month = r.month - 1;
        v.now.mday = r.day;
        v.now.hour = r.hour;
        v.setupName = r.setup;
        v.session = Minutes(r.sessionMinutes);
        v.primeEnabled = r.primeMinutes >= 0;
        v.prime = Minutes(std::max(r.primeMinutes, 0));
        text += FormatLogRecord(format, 255, MakeDateStyle(".", "dd/MM/yy"), v);
    }
    return text;
}

struct Books {
    explicit Books(const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto file = dir.path() / ("DQX10_0" + std::to_string(i + 1) + ".LOG");
            WriteFile(file, texts[i]);
            books.emplace_back(file, MakeReadHints(255, MakeDateStyle(".", "dd/MM/yy")));
            books.back().ReadOn();
        }
        for (const LogBook& book : books) {
            pointers.push_back(&book);
        }
        rows = MakeRows(pointers);
    }
    TempDir dir;
    std::vector<LogBook> books;
    std::vector<const LogBook*> pointers;
    std::vector<LogRow> rows;
};

constexpr auto S = RecordKind::Session;
constexpr auto R = RecordKind::Reset;

TEST(LogTable, RowsOfSeveralFilesInDateOrderAndTheirMonths) {
    const Books b({Text({{S, 2026, 12, 3, 9, "A", 10, -1}, {S, 2027, 1, 2, 9, "A", 20, -1}}),
                   Text({{S, 2026, 11, 30, 9, "B", 5, -1}, {S, 2026, 12, 3, 8, "B", 7, -1}})});
    ASSERT_EQ(b.rows.size(), 4U);
    EXPECT_EQ(b.rows[0].entry.values.setupName, "B");
    EXPECT_EQ(b.rows[1].entry.values.session, Minutes(7));  // 8 o'clock before 9
    EXPECT_EQ(b.rows[2].entry.values.session, Minutes(10));
    EXPECT_EQ(b.rows[3].entry.values.session, Minutes(20));
    EXPECT_EQ(MonthsOf(b.rows), (std::vector<MonthKey>{{2026, 11}, {2026, 12}, {2027, 1}}));
    EXPECT_EQ(SetupNamesOf(b.rows), (std::vector<std::string>{"A", "B"}));

    const auto december = SelectRows(b.rows, {MonthKey{2026, 12}, std::nullopt});
    ASSERT_EQ(december.size(), 2U);
    const auto onlyA = SelectRows(b.rows, {MonthKey{2026, 12}, std::string("A")});
    ASSERT_EQ(onlyA.size(), 1U);
    EXPECT_EQ(onlyA[0]->entry.values.session, Minutes(10));
    EXPECT_TRUE(SelectRows(b.rows, {MonthKey{2026, 10}, std::nullopt}).empty());
}

TEST(LogTable, RecordsWithoutADateAreAPageOfTheirOwn) {
    LogRecordValues v;
    v.session = Minutes(3);
    const Books b(
        {Text({{S, 2026, 12, 3, 9, "A", 10, -1}}) + FormatLogRecord(2, 8, DateStyle{}, v)});
    ASSERT_EQ(b.rows.size(), 2U);
    EXPECT_FALSE(b.rows[1].day.has_value());
    EXPECT_EQ(MonthsOf(b.rows), (std::vector<MonthKey>{{2026, 12}}));
    const auto undated = SelectRows(b.rows, {std::nullopt, std::nullopt});
    ASSERT_EQ(undated.size(), 1U);
    EXPECT_EQ(undated[0]->SessionTime(), Minutes(3));
}

TEST(LogTable, SumsPerDayWeekAndMonthCountSessionsOnly) {
    // December 2026: the 1st is a Tuesday of ISO week 49; the 28th to the 31st are week 53.
    const Books b({Text({{S, 2026, 11, 30, 9, "A", 99, -1},
                         {S, 2026, 12, 1, 9, "A", 10, -1},
                         {S, 2026, 12, 1, 22, "A", 5, -1},
                         {R, 2026, 12, 1, 23, "A", 15, -1},
                         {S, 2026, 12, 6, 9, "A", 1, -1},
                         {S, 2026, 12, 7, 9, "A", 2, -1},
                         {S, 2026, 12, 31, 9, "A", 4, -1},
                         {S, 2027, 1, 1, 9, "A", 99, -1}})});
    const MonthKey december{2026, 12};
    const auto rows = SelectRows(b.rows, {december, std::nullopt});
    const MonthSums sums = SumMonth(december, rows);
    ASSERT_EQ(sums.days.size(), 31U);
    EXPECT_EQ(sums.days[0].time, Minutes(15));
    EXPECT_EQ(sums.days[0].sessions, 2);
    EXPECT_EQ(sums.days[5].time, Minutes(1));
    EXPECT_EQ(sums.days[30].time, Minutes(4));
    EXPECT_EQ(sums.month.time, Minutes(22));
    EXPECT_EQ(sums.month.sessions, 5);

    ASSERT_EQ(sums.weeks.size(), 5U);
    EXPECT_EQ(sums.weeks[0].isoWeek, 49);
    EXPECT_EQ(sums.weeks[0].sum.time, Minutes(16));  // Tuesday 1st to Sunday 6th
    EXPECT_EQ(sums.weeks[1].isoWeek, 50);
    EXPECT_EQ(sums.weeks[1].sum.time, Minutes(2));
    EXPECT_EQ(sums.weeks[4].isoWeek, 53);
    EXPECT_EQ(sums.weeks[4].isoYear, 2026);
    EXPECT_EQ(sums.weeks[4].sum.time, Minutes(4));
}

TEST(LogTable, MonthLengths) {
    const struct {
        MonthKey month;
        int days;
    } cases[] = {{{2024, 2}, 29}, {{2026, 2}, 28}, {{2000, 2}, 29},
                 {{1900, 2}, 28}, {{2026, 4}, 30}, {{2026, 12}, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(DaysInMonth(c.month), c.days) << c.month.year << "-" << c.month.month;
    }
}

TEST(LogTable, ThePrimePartIsTheGrowthOfThePrimeCounterWhereTheRecordsTellIt) {
    const Books b({Text({{S, 2026, 12, 1, 9, "A", 10, 30},      // no record before: unknown
                         {S, 2026, 12, 1, 10, "A", 10, 36},     // 6 of 10 minutes
                         {S, 2026, 12, 1, 11, "B", 10, 2},      // another setup: unknown
                         {S, 2026, 12, 1, 12, "A", 10, 36},     // none
                         {R, 2026, 12, 1, 13, "A", 0, 36},      // the counters start again
                         {S, 2026, 12, 1, 14, "A", 10, 5},      // unknown after the reset
                         {S, 2026, 12, 1, 15, "A", 4, 20},      // grew more than the session
                         {S, 2026, 12, 1, 16, "A", 4, -1}})});  // prime time off
    std::vector<std::optional<int32_t>> parts;
    for (const LogRow& row : b.rows) {
        parts.push_back(row.primePart);
    }
    EXPECT_EQ(parts, (std::vector<std::optional<int32_t>>{std::nullopt, Minutes(6), std::nullopt, 0,
                                                          std::nullopt, std::nullopt, std::nullopt,
                                                          std::nullopt}));
    const auto rows = SelectRows(b.rows, {MonthKey{2026, 12}, std::nullopt});
    EXPECT_EQ(SumMonth({2026, 12}, rows).days[0].prime, Minutes(6));
}

}  // namespace
}  // namespace dialtally
