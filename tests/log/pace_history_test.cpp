// The pace since the last reset, read from the setup's records in the log.
#include <gtest/gtest.h>

#include <fstream>

#include "log/log_file_name.h"
#include "log/pace_history.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

constexpr int32_t kHour = 36000;
const DateStyle kDates = MakeDateStyle(".", "dd/MM/yy");

struct Session {
    int day;  // of December 2026
    const char* setup;
    int32_t total;
};

std::vector<LogRow> Rows(std::initializer_list<Session> sessions, uint32_t items = 255) {
    std::string text;
    for (const Session& s : sessions) {
        LogRecordValues v;
        v.now = {126, 11, s.day, 0, 0, 20, 0, 0};
        v.setupName = s.setup;
        v.session = 600;
        v.total = s.total;
        text += FormatLogRecord(2, items, kDates, v);
    }
    TempDir dir;
    WriteFile(dir.path() / "DQX10.LOG", text);
    LogBook book(dir.path() / "DQX10.LOG", MakeReadHints(items, kDates));
    book.ReadOn();
    const LogBook* books[] = {&book};
    return MakeRows(books);
}

TEST(PaceHistory, TheSetupsRecordsSinceItsTotalWentDown) {
    const auto rows = Rows({{1, "A", 50 * kHour},
                            {2, "A", 51 * kHour},
                            {3, "A", 1 * kHour},  // reset in between
                            {4, "B", 99 * kHour},
                            {5, "A", 2 * kHour},
                            {6, "A", 2 * kHour}});
    const PaceHistory a = PaceHistoryOf(rows, "A");
    EXPECT_EQ(a.sessions, 3);
    ASSERT_EQ(a.points.size(), 3U);
    EXPECT_EQ(a.points[0].total, kHour);
    EXPECT_EQ(a.points[2].moment - a.points[0].moment, 3 * 86400);
    EXPECT_EQ(PaceHistoryOf(rows, "B").sessions, 1);
    EXPECT_EQ(PaceHistoryOf(rows, "C").sessions, 0);
}

TEST(PaceHistory, RecordsWithoutTheTotalOrTheDateCannotBePlaced) {
    const auto noTotal = Rows({{1, "A", 1}, {2, "A", 2}, {3, "A", 3}}, 255 - 16);
    EXPECT_EQ(PaceHistoryOf(noTotal, "A").sessions, 0);
    const auto noDate = Rows({{1, "A", 1}, {2, "A", 2}, {3, "A", 3}}, 255 - 1);
    EXPECT_EQ(PaceHistoryOf(noDate, "A").sessions, 0);
    // Without the name every record is the setup's: a log per setup.
    const auto noName = Rows({{1, "A", 1}, {2, "B", 2}, {3, "A", 3}}, 255 - 4);
    EXPECT_EQ(PaceHistoryOf(noName, "A").sessions, 3);
}

TEST(PaceHistory, TheForecastTextDatesAsTheLogDoes) {
    // Two hours a day since the 1st; the warning at 30 hours.
    const auto rows = Rows({{1, "A", 2 * kHour}, {3, "A", 6 * kHour}, {5, "A", 10 * kHour}});
    SetupEntry setup;
    setup.WarnEnable = 1;
    setup.WarnTtlData = 30 * kHour;
    const LocalTime now{126, 11, 6, 0, 0, 20, 0, 0};  // 6 December, 20:00
    EXPECT_EQ(PaceForecastText(rows, "A", setup, 12 * kHour, now, kDates),
              "at this pace the total time warning is reached on 15.12.26");
    setup.WarnEnable = 0;
    EXPECT_FALSE(PaceForecastText(rows, "A", setup, 12 * kHour, now, kDates).has_value());
}

TEST(PaceHistory, TheForecastFromTheFilesOfTheMode) {
    // Log mode 1: the setup's sessions lie in the prime and the non-prime log.
    TempDir dir;
    const auto write = [&](const char* name, int day, int32_t total) {
        LogRecordValues v;
        v.now = {126, 11, day, 0, 0, 20, 0, 0};
        v.setupName = "A";
        v.total = total;
        std::ofstream(dir.path() / name, std::ios::app) << FormatLogRecord(1, 255, kDates, v);
    };
    write("DQXPRIME.LOG", 1, -28 * kHour);
    write("DQXNOPRI.LOG", 3, -24 * kHour);
    write("DQXPRIME.LOG", 5, -20 * kHour);
    SetupEntry setup;
    setup.TotalReset = -30 * kHour;  // counts down to nothing left
    const LocalTime now{126, 11, 6, 0, 0, 20, 0, 0};
    EXPECT_EQ(PaceForecastOfFiles(ExistingLogFiles(dir.path()), MakeReadHints(255, kDates), "A",
                                  setup, -18 * kHour, now, kDates),
              "at this pace the time left is used up on 15.12.26");
}

}  // namespace
}  // namespace dialtally
