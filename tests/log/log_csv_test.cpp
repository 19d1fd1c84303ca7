// Records as CSV: the fixture of every kind of field, and the quoting rules.
#include <gtest/gtest.h>

#include <sstream>

#include "log/log_csv.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

TEST(LogCsv, RecordsOfTheSampleLogAsTheFixtureHasThem) {
    const std::filesystem::path data = DIALTALLY_TEST_DATA;
    const ParsedLog log = ParseLog(ReadFile(data / "sample.log"),
                                   MakeReadHints(255, MakeDateStyle(".", "dd/MM/yy")), {});
    ASSERT_EQ(log.unreadable.size(), 1U);
    std::ostringstream csv;
    WriteCsvHeader(csv);
    for (const LogEntry& entry : log.entries) {
        WriteCsvRow(csv, entry);
    }
    EXPECT_EQ(csv.str(), ReadFile(data / "sample.csv"));
}

TEST(LogCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"Köln", "Köln"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
    }
}

}  // namespace
}  // namespace dialtally
