// The three record styles, byte for byte.
#include <gtest/gtest.h>

#include "log/log_record.h"

namespace dialtally {
namespace {

constexpr int32_t Tenths(int hours, int minutes, int seconds) {
    return (hours * 3600 + minutes * 60 + seconds) * 10;
}

const std::string kDashLine = "        " + std::string(66, '-') + "\n";

LogRecordValues Example(RecordKind kind = RecordKind::Session) {
    LogRecordValues v;
    v.kind = kind;
    v.now.year = 96;
    v.now.month = 4;
    v.now.mday = 17;
    v.now.hour = 14;
    v.now.minute = 3;
    v.now.second = 22;
    v.setupName = "MyISP";
    v.session = Tenths(0, 12, 34);
    v.total = Tenths(12, 34, 56);
    v.prime = Tenths(0, 5, 6);
    v.today = Tenths(1, 2, 3);
    v.calls = 12;
    v.primeEnabled = false;
    return v;
}

DateStyle Style(const char* picture, char separator) {
    return MakeDateStyle(std::string(1, separator), std::string(picture));
}

TEST(LogRecord, StyleZeroExampleOfThePartComesOutExactly) {
    const std::string expected =
        "        ------------------------------------------------------------------\n"
        "        Session Log 5/17/96 14:03:22 Call #12 MyISP\n"
        "        Sess: 00:12:34   Total: 12:34:56   Prime: N/A        Day: 01:02:03\n";
    EXPECT_EQ(FormatLogRecord(0, 255, Style("M/d/yy", '/'), Example()), expected);
}

TEST(LogRecord, StyleZeroItemSets) {
    const DateStyle ddmmyy = MakeDateStyle(std::nullopt, std::nullopt);  // dd/mm/yy and "."
    LogRecordValues primed = Example();
    primed.primeEnabled = true;
    const struct {
        const char* what;
        uint32_t items;
        LogRecordValues values;
        std::string expected;
    } cases[] = {
        {"all items, day first", 255, Example(),
         kDashLine +
             "        Session Log 17.05.96 14:03:22 Call #12 MyISP\n"
             "        Sess: 00:12:34   Total: 12:34:56   Prime: N/A        Day: 01:02:03\n"},
        {"prime time on", 255, primed,
         kDashLine +
             "        Session Log 17.05.96 14:03:22 Call #12 MyISP\n"
             "        Sess: 00:12:34   Total: 12:34:56   Prime: 00:05:06   Day: 01:02:03\n"},
        {"reset record", 255, Example(RecordKind::Reset),
         kDashLine +
             "        Timers Reset 17.05.96 14:03:22 Call #12 MyISP\n"
             "        Sess: 00:12:34   Total: 12:34:56   Prime: N/A        Day: 01:02:03\n"},
        {"date, time and name: no third line", 7, Example(),
         kDashLine + "        Session Log 17.05.96 14:03:22 MyISP\n"},
        {"and the call count: a third line of blanks", 135, Example(),
         kDashLine + "        Session Log 17.05.96 14:03:22 Call #12 MyISP\n        \n"},
        {"nothing", 0, Example(), kDashLine + "        Session Log\n"},
        {"session only", 8, Example(), kDashLine + "        Session Log\n        Sess: 00:12:34\n"},
        {"total and day", 16 + 64, Example(),
         kDashLine + "        Session Log\n           Total: 12:34:56   Day: 01:02:03\n"},
        {"prime only, off", 32, Example(),
         kDashLine + "        Session Log\n           Prime: N/A     \n"},
        {"a bit above 7 writes the call count", 256, Example(),
         kDashLine + "        Session Log Call #12\n        \n"},
        {"time and name", 2 + 4, Example(), kDashLine + "        Session Log 14:03:22 MyISP\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatLogRecord(0, c.items, ddmmyy, c.values), c.expected);
    }
}

TEST(LogRecord, StyleOneHasFixedWidthsInItsOwnOrder) {
    const std::string name32 = "MyISP" + std::string(27, ' ');
    LogRecordValues primed = Example();
    primed.primeEnabled = true;
    const struct {
        const char* what;
        uint32_t items;
        DateStyle date;
        LogRecordValues values;
        std::string expected;
    } cases[] = {
        {"all items", 255, Style("M/d/yy", '/'), Example(),
         "        SESSION 05/17/96 14:03:22  00:12:34  12:34:56 N/A        01:02:03    12 " +
             name32 + "\n"},
        {"prime on", 255, Style("M/d/yy", '/'), primed,
         "        SESSION 05/17/96 14:03:22  00:12:34  12:34:56  00:05:06  01:02:03    12 " +
             name32 + "\n"},
        {"reset, day first", 255, Style("dd.MM.yy", '.'), Example(RecordKind::Reset),
         "        RESET   17.05.96 14:03:22  00:12:34  12:34:56 N/A        01:02:03    12 " +
             name32 + "\n"},
        {"year first", 1, Style("yy-MM-dd", '-'), Example(), "        SESSION 96-05-17\n"},
        {"nothing", 0, Style("M/d/yy", '/'), Example(), "        SESSION \n"},
        {"calls and name only", 128 + 4, Style("M/d/yy", '/'), Example(),
         "        SESSION     12 " + name32 + "\n"},
        {"prime off only", 32, Style("M/d/yy", '/'), Example(), "        SESSION  N/A      \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatLogRecord(1, c.items, c.date, c.values), c.expected);
    }
}

TEST(LogRecord, StyleOneWritesALongNameWholeAndPadsByCharacters) {
    LogRecordValues v = Example();
    v.setupName = std::string(40, 'N');
    EXPECT_EQ(FormatLogRecord(1, 4, Style("M/d/yy", '/'), v),
              "        SESSION  " + std::string(40, 'N') + "\n");
    v.setupName = "Überall-Netz";  // 12 characters, 13 bytes
    EXPECT_EQ(FormatLogRecord(1, 4, Style("M/d/yy", '/'), v),
              "        SESSION  Überall-Netz" + std::string(20, ' ') + "\n");
}

TEST(LogRecord, StyleTwoIsDigitFieldsOfSeventySevenCharacters) {
    const std::string name32 = "MyISP" + std::string(27, ' ');
    const std::string record = FormatLogRecord(2, 255, Style("M/d/yy", '/'), Example());
    EXPECT_EQ(record,
              "0"
              "051796"
              "140322"
              "0001234"
              "0123456"
              "0000506"
              "010203"
              "   12" +
                  name32 + "\n");
    EXPECT_EQ(record.size(), 77U + 1U);
    const std::string reset =
        FormatLogRecord(2, 255, Style("dd.MM.yyyy", '.'), Example(RecordKind::Reset));
    EXPECT_EQ(reset.substr(0, 13),
              "1"
              "170596"
              "140322");
    // Every value of LogRecFmt but 0 and 1 is the data style.
    EXPECT_EQ(FormatLogRecord(7, 255, Style("M/d/yy", '/'), Example()), record);
    EXPECT_EQ(FormatLogRecord(-1, 255, Style("M/d/yy", '/'), Example()), record);
}

TEST(LogRecord, StyleTwoItemSets) {
    LogRecordValues v = Example();
    v.session = Tenths(1, 2, 3);
    v.today = Tenths(1, 2, 3);
    const DateStyle date = Style("M/d/yy", '/');
    EXPECT_EQ(FormatLogRecord(2, 0, date, v), "0\n");
    EXPECT_EQ(FormatLogRecord(2, 8, date, v), "00010203\n");
    EXPECT_EQ(FormatLogRecord(2, 64, date, v), "0010203\n");
    // Prime time is written as its digits whether PrimeEnable is on or not.
    EXPECT_EQ(FormatLogRecord(2, 32, date, v), "00000506\n");
    EXPECT_EQ(FormatLogRecord(2, 128, date, v), "0   12\n");
    EXPECT_EQ(FormatLogRecord(2, 256, date, v), "0   12\n");
    EXPECT_EQ(FormatLogRecord(2, 4, date, v), "0MyISP" + std::string(27, ' ') + "\n");
}

TEST(LogRecord, DataStyleDigitsOfEveryValueKeepTheirWidth) {
    const struct {
        int32_t tenths;
        const char* seven;
        const char* six;
    } cases[] = {
        {0, "0000000", "000000"},
        {Tenths(1, 2, 3), "0010203", "010203"},
        {Tenths(12, 34, 56), "0123456", "123456"},
        {Tenths(99, 59, 59), "0995959", "995959"},
        {Tenths(100, 0, 0), "1000000", "995959"},
        {Tenths(999, 59, 59), "9995959", "995959"},
        {Tenths(999, 59, 59) + 5, "9995959", "995959"},  // rounds to 1000 hours
        {Tenths(1000, 0, 0), "9995959", "995959"},
        {INT32_MAX, "9995959", "995959"},
        {Tenths(0, 0, 1) - 6, "0000000", "000000"},  // 0.4 s rounds down, like the text
        {15, "0000002", "000002"},                   // 1.5 s rounds up
        {-Tenths(1, 23, 45), "-012345", "-12345"},
        {-Tenths(9, 59, 59), "-095959", "-95959"},
        {-Tenths(10, 0, 0), "-100000", "-95959"},
        {-Tenths(99, 59, 59), "-995959", "-95959"},
        {-Tenths(100, 0, 0), "-995959", "-95959"},
        {INT32_MIN, "-995959", "-95959"},
        {-3, "-000000", "-00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(DurationDigits(c.tenths, 3), c.seven);
        EXPECT_EQ(DurationDigits(c.tenths, 2), c.six);
    }
}

TEST(LogRecord, DataStyleRecordIsAlwaysSeventySevenCharactersForShortNames) {
    const int32_t values[] = {0, Tenths(1000, 0, 0), -Tenths(500, 0, 0), INT32_MIN, INT32_MAX, -1};
    const int16_t calls[] = {0, 32767, -32768, -9999, 99999 % 32768};
    for (const int32_t value : values) {
        for (const int16_t count : calls) {
            SCOPED_TRACE(::testing::Message() << value << " / " << count);
            LogRecordValues v = Example();
            v.session = v.total = v.prime = v.today = value;
            v.calls = count;
            EXPECT_EQ(FormatLogRecord(2, 255, Style("M/d/yy", '/'), v).size(), 78U);
        }
    }
    LogRecordValues v = Example();
    v.calls = -32768;
    EXPECT_EQ(FormatLogRecord(2, 128, Style("M/d/yy", '/'), v), "0-9999\n");
}

TEST(LogRecord, TextStylesWriteLargeAndNegativeDurationsUnchanged) {
    LogRecordValues v = Example();
    v.session = Tenths(1234, 5, 6);
    v.total = -Tenths(0, 0, 5);
    EXPECT_EQ(FormatLogRecord(1, 8 + 16, Style("M/d/yy", '/'), v),
              "        SESSION  1234:05:06 - 00:00:05\n");
    EXPECT_EQ(FormatLogRecord(0, 8, Style("M/d/yy", '/'), v),
              kDashLine + "        Session Log\n        Sess:1234:05:06\n");
}

TEST(LogRecord, ALineBreakInANameDoesNotSplitTheRecord) {
    LogRecordValues v = Example();
    v.setupName = "My\nISP";
    EXPECT_EQ(FormatLogRecord(1, 4, Style("M/d/yy", '/'), v),
              "        SESSION  My ISP" + std::string(26, ' ') + "\n");
}

}  // namespace
}  // namespace dialtally
