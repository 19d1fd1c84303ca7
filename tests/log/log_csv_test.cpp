// Records as CSV: the fixture of every kind of field, and the quoting rules.
#include <gtest/gtest.h>

#include <sstream>

#include "log/log_book.h"
#include "log/log_csv.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

// With the traffic file beside the log: its damaged and unfinished lines passed over, a line at
// a reset record's moment matching nothing, and one matched by its moment alone to a record
// without a name.
TEST(LogCsv, RecordsOfTheSampleLogAsTheFixtureHasThem) {
    const std::filesystem::path data = DIALTALLY_TEST_DATA;
    LogBook log(data / "sample.log", MakeReadHints(255, MakeDateStyle(".", "dd/MM/yy")));
    log.ReadOn();
    ASSERT_EQ(log.Unreadable().size(), 1U);
    std::ostringstream csv;
    WriteCsvHeader(csv);
    for (size_t i = 0; i < log.Entries().size(); ++i) {
        WriteCsvRow(csv, log.Entries()[i], log.Traffic()[i]);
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
        // What a spreadsheet would run as a formula is shown as text after an apostrophe.
        {"=HYPERLINK(\"http://x.invalid\",\"y\")",
         "\"'=HYPERLINK(\"\"http://x.invalid\"\",\"\"y\"\")\""},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rReturn", "\"'\rReturn\""},
        {"=1,2", "\"'=1,2\""},
        {"ISP = cheap - or not", "ISP = cheap - or not"},
        {" =1", " =1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
    }
}

}  // namespace
}  // namespace dialtally
