// Reading log files back: what the writer wrote, in every style and item set, from files the
// meter itself wrote, and from files that were damaged or grew while they were read.
#include <gtest/gtest.h>

#include "log/log_parser.h"
#include "tests/log/log_rig.h"

namespace dialtally {
namespace {

using testing::LogRig;

constexpr int32_t Tenths(int hours, int minutes, int seconds) {
    return (hours * 3600 + minutes * 60 + seconds) * 10;
}

LocalTime At(int year, int month, int mday, int hour, int minute, int second) {
    LocalTime t;
    t.year = year - 1900;
    t.month = month - 1;
    t.mday = mday;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

LogRecordValues Values(RecordKind kind, LocalTime now, std::string name, bool primeEnabled,
                       int32_t session, int32_t total, int32_t prime, int32_t today,
                       int16_t calls) {
    LogRecordValues v;
    v.kind = kind;
    v.now = now;
    v.setupName = std::move(name);
    v.primeEnabled = primeEnabled;
    v.session = session;
    v.total = total;
    v.prime = prime;
    v.today = today;
    v.calls = calls;
    return v;
}

// The fields the record holds must read back as they were written. A prime time written as
// "N/A" reads back as off; the data style writes the prime time's digits whatever the setting.
void ExpectHeldFieldsEqual(const LogRecordValues& written, const LogEntry& read) {
    const LogRecordValues& r = read.values;
    EXPECT_EQ(r.kind, written.kind);
    if (read.Has(LogField::Date)) {
        EXPECT_EQ(r.now.year, written.now.year);
        EXPECT_EQ(r.now.month, written.now.month);
        EXPECT_EQ(r.now.mday, written.now.mday);
    }
    if (read.Has(LogField::Time)) {
        EXPECT_EQ(r.now.hour, written.now.hour);
        EXPECT_EQ(r.now.minute, written.now.minute);
        EXPECT_EQ(r.now.second, written.now.second);
    }
    if (read.Has(LogField::Name)) {
        EXPECT_EQ(r.setupName, written.setupName);
    }
    if (read.Has(LogField::Session)) {
        EXPECT_EQ(r.session, written.session);
    }
    if (read.Has(LogField::Total)) {
        EXPECT_EQ(r.total, written.total);
    }
    if (read.Has(LogField::Prime)) {
        const bool written_na = !written.primeEnabled && read.style != LogStyle::DataLine;
        EXPECT_EQ(r.primeEnabled, !written_na);
        EXPECT_EQ(r.prime, written_na ? 0 : written.prime);
    }
    if (read.Has(LogField::Today)) {
        EXPECT_EQ(r.today, written.today);
    }
    if (read.Has(LogField::Calls)) {
        EXPECT_EQ(r.calls, written.calls);
    }
}

TEST(LogParser, EveryStyleAndItemSetReadsBackWhatWasWritten) {
    const DateStyle dates[] = {
        MakeDateStyle("/", "M/d/yy"),   MakeDateStyle(".", "dd/MM/yy"),
        MakeDateStyle("-", "yy-MM-dd"), MakeDateStyle("/", "MM/dd/yyyy"),
        MakeDateStyle("/", "M/d/yyyy"),
    };
    const LogRecordValues records[] = {
        Values(RecordKind::Session, At(1996, 5, 17, 14, 3, 22), "MyISP", false, Tenths(0, 12, 34),
               Tenths(12, 34, 56), Tenths(0, 5, 6), Tenths(1, 2, 3), 12),
        Values(RecordKind::Reset, At(2005, 1, 5, 0, 0, 0), "Köln Net – nacht", true, 0,
               Tenths(999, 59, 59), Tenths(3, 0, 1), Tenths(23, 59, 59), 0),
        // Counters of time and calls left, and a name longer than the text line's field.
        Values(RecordKind::Session, At(2050, 12, 31, 23, 59, 59),
               "A provider whose name is longer than thirty-two", true, Tenths(0, 0, 1),
               -Tenths(2, 3, 4), -Tenths(0, 0, 5), Tenths(0, 0, 1), -5),
        Values(RecordKind::Session, At(2026, 2, 28, 9, 5, 7), "", true, Tenths(100, 0, 0),
               Tenths(100, 0, 0), Tenths(0, 0, 0), Tenths(0, 0, 0), 32767),
    };
    for (int format = 0; format <= 2; ++format) {
        for (const DateStyle& date : dates) {
            for (uint32_t items = 0; items < 256; ++items) {
                for (const LogRecordValues& written : records) {
                    const std::string text = FormatLogRecord(format, items, date, written);
                    SCOPED_TRACE(text);
                    const ParsedLog log = ParseLog(text, MakeReadHints(items, date), {});
                    ASSERT_EQ(log.entries.size(), 1U);
                    ASSERT_TRUE(log.unreadable.empty());
                    EXPECT_EQ(log.entries[0].style, LogStyleOf(format));
                    EXPECT_EQ(log.entries[0].items, items);
                    EXPECT_EQ(log.entries[0].line, 1);
                    ExpectHeldFieldsEqual(written, log.entries[0]);
                }
            }
        }
    }
}

// What the meter wrote to its own file, read with the settings it wrote them with.
TEST(LogParser, ReadsTheFilesTheMeterWrote) {
    const struct {
        int32_t format;
        uint32_t items;
    } cases[] = {{0, 255}, {1, 255}, {2, 255}, {0, 1 + 2 + 8}, {1, 4 + 128}, {2, 1 + 2 + 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "LogRecFmt " << c.format << " LogOpt " << c.items);
        LogRig rig;
        rig.settings.LogRecFmt = c.format;
        rig.settings.LogOpt = c.items;
        rig.Session(754);
        rig.RunFor(60);
        rig.Session(61);
        rig.engine.ResetTimers(ResetChoice{true, true, true, true, true, true});

        const DateStyle date = MakeDateStyle("/", "M/d/yy");
        const ParsedLog log = ParseLog(rig.Log("DQX10.LOG"), MakeReadHints(c.items, date), {});
        EXPECT_TRUE(log.unreadable.empty());
        ASSERT_EQ(log.entries.size(), 3U);
        EXPECT_EQ(log.entries[0].values.kind, RecordKind::Session);
        EXPECT_EQ(log.entries[1].values.kind, RecordKind::Session);
        EXPECT_EQ(log.entries[2].values.kind, RecordKind::Reset);
        for (const LogEntry& entry : log.entries) {
            EXPECT_EQ(entry.items, c.items);
        }
        const LogRecordValues& second = log.entries[1].values;
        if (log.entries[1].Has(LogField::Session)) {
            EXPECT_EQ(second.session, Tenths(0, 1, 1));
        }
        if (log.entries[1].Has(LogField::Today)) {
            EXPECT_EQ(second.today, Tenths(0, 13, 35));
        }
        if (log.entries[1].Has(LogField::Date)) {
            EXPECT_EQ(second.now.year, 126);
            EXPECT_EQ(second.now.mday, 22);
        }
        if (log.entries[1].Has(LogField::Time)) {
            EXPECT_EQ(second.now.hour, 10);
            EXPECT_EQ(second.now.minute, 14);
            EXPECT_EQ(second.now.second, 35);
        }
        if (log.entries[1].Has(LogField::Name)) {
            EXPECT_EQ(second.setupName, "Connection 1");
        }
        if (log.entries[1].Has(LogField::Calls)) {
            EXPECT_EQ(second.calls, 2);
        }
    }
}

// A log whose settings changed over the years: styles and item sets follow one another.
TEST(LogParser, RecordsOfEarlierSettingsAreReadWithTheirOwnItems) {
    const DateStyle date = MakeDateStyle(".", "dd/MM/yy");
    const LogRecordValues v =
        Values(RecordKind::Session, At(1999, 3, 4, 5, 6, 7), "Old ISP", true, Tenths(0, 1, 2),
               Tenths(3, 4, 5), Tenths(0, 0, 9), Tenths(0, 1, 2), 3);
    const std::string text = FormatLogRecord(0, 255, date, v) + FormatLogRecord(1, 255, date, v) +
                             FormatLogRecord(0, 1 + 2 + 8, date, v) +
                             FormatLogRecord(1, 1 + 2 + 8 + 4, date, v) +
                             FormatLogRecord(2, 255, date, v);
    const ParsedLog log = ParseLog(text, MakeReadHints(1 + 2 + 8, date), {});
    ASSERT_TRUE(log.unreadable.empty()) << log.unreadable[0].text;
    ASSERT_EQ(log.entries.size(), 5U);
    const uint32_t expected[] = {255, 255, 1 + 2 + 8, 1 + 2 + 8 + 4, 255};
    const int lines[] = {1, 4, 5, 8, 9};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.entries[i].items, expected[i]);
        EXPECT_EQ(log.entries[i].line, lines[i]);
        ExpectHeldFieldsEqual(v, log.entries[i]);
    }
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

// A record the parser cannot read with its own item set must not be read with another one
// that swallows the broken fields into the setup name.
TEST(LogParser, DamagedAndStrangeTextIsCountedAndReadingGoesOn) {
    const DateStyle date = MakeDateStyle(".", "dd/MM/yy");
    const LogRecordValues v = Values(RecordKind::Session, At(2026, 12, 22, 10, 0, 0), "Net", false,
                                     Tenths(0, 1, 0), Tenths(0, 1, 0), 0, Tenths(0, 1, 0), 1);
    const std::string good = FormatLogRecord(1, 255, date, v);
    const std::string three = FormatLogRecord(0, 255, date, v);
    const std::string data = FormatLogRecord(2, 255, date, v);
    const struct {
        const char* what;
        std::string text;
        size_t entries;
        std::vector<int> unreadableLines;
    } cases[] = {
        {"a record cut short", good + good.substr(0, 30) + "\n" + good, 2, {2}},
        {"a line of other text", "hello\n" + good, 1, {1}},
        {"blank lines between", "\n  \n" + good + "\r\n\n" + good, 2, {}},
        {"line ends of another system", "\r\n" + WithCrLf(three + good), 2, {}},
        {"an impossible date", data.substr(0, 1) + "310296" + data.substr(7), 0, {1}},
        {"an hour of 24", data.substr(0, 7) + "240000" + data.substr(13), 0, {1}},
        {"sixty minutes in a duration", good.substr(0, 38) + "60" + good.substr(40), 0, {1}},
        {"a dash line at the end", good + three.substr(0, 75), 1, {2}},
        // The lines of a three-line entry are one record, however damaged.
        {"a dash line and a strange heading",
         three.substr(0, 75) + "        Session Logbook\n" + good,
         1,
         {1}},
        {"digits where the fields should be", "0" + std::string(60, '7') + "\n", 0, {1}},
        {"a text line whose fields are damaged",
         "        SESSION 22.12.26 1O:00:00" + std::string(40, ' ') + "\n",
         0,
         {1}},
        {"bytes that are no text", std::string("\0\xff\x80\n", 4) + good, 1, {1}},
        {"no line end at the end", good.substr(0, good.size() - 1), 1, {}},
        {"a call count of more than sixteen bits",
         data.substr(0, 40) + "99999" + data.substr(45),
         0,
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedLog log = ParseLog(c.text, MakeReadHints(255, date), {});
        EXPECT_EQ(log.entries.size(), c.entries);
        std::vector<int> lines;
        for (const UnreadableRecord& bad : log.unreadable) {
            lines.push_back(bad.line);
        }
        EXPECT_EQ(lines, c.unreadableLines);
    }
}

// Dates written under other date settings than the meter's now.
TEST(LogParser, ADateThatIsNoneInThePreferredOrderIsReadInAnother) {
    const struct {
        const char* date;
        DateOrder preferred;
        int year, month, mday;
    } cases[] = {
        {"30.11.26", DateOrder::MonthDayYear, 2026, 11, 30},  // day first before year first
        {"11.30.26", DateOrder::DayMonthYear, 2026, 11, 30},
        {"26.11.30", DateOrder::DayMonthYear, 2030, 11, 26},  // the preferred order when it fits
        {"96.05.17", DateOrder::DayMonthYear, 1996, 5, 17},   // only year first fits
        {"01.02.03", DateOrder::YearMonthDay, 2001, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const std::string text = std::string("        SESSION ") + c.date + "\n";
        const ParsedLog log = ParseLog(text, {1, c.preferred}, {});
        ASSERT_EQ(log.entries.size(), 1U);
        const LocalTime& t = log.entries[0].values.now;
        EXPECT_EQ(t.year + 1900, c.year);
        EXPECT_EQ(t.month + 1, c.month);
        EXPECT_EQ(t.mday, c.mday);
    }
}

TEST(LogParser, ANameInWindows1252IsReadAsUtf8) {
    const ParsedLog log = ParseLog("        SESSION 17.05.96 K\xf6ln" + std::string(28, ' ') + "\n",
                                   MakeReadHints(1 + 4, MakeDateStyle(".", "dd/MM/yy")), {});
    ASSERT_EQ(log.entries.size(), 1U);
    EXPECT_EQ(log.entries[0].values.setupName, "Köln");
}

// Reading a file that grows: from where the last read stopped, the result is the same as
// reading the whole file at once, whatever the point the writer had reached.
TEST(LogParser, ReadingOnFromTheResumePointGivesWhatOneReadGives) {
    const DateStyle date = MakeDateStyle("/", "M/d/yy");
    std::string text;
    for (int i = 0; i < 6; ++i) {
        const LogRecordValues v =
            Values(i == 4 ? RecordKind::Reset : RecordKind::Session, At(2026, 12, 1 + i, 8, 0, i),
                   "Setup " + std::to_string(i), false, Tenths(0, i, 1), Tenths(1, i, 0), 0,
                   Tenths(0, i, 1), static_cast<int16_t>(i));
        text += FormatLogRecord(i % 3, 255, date, v);
    }
    const LogReadHints hints = MakeReadHints(255, date);
    const ParsedLog whole = ParseLog(text, hints, {});
    ASSERT_EQ(whole.entries.size(), 6U);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        ParsedLog first = ParseLog(std::string_view(text).substr(0, cut), hints, {});
        // What was read from the resume point on is read again.
        std::erase_if(first.entries,
                      [&](const LogEntry& e) { return e.line >= first.resume.line; });
        const ParsedLog rest =
            ParseLog(std::string_view(text).substr(first.resume.offset), hints, first.resume);
        ASSERT_TRUE(rest.unreadable.empty());
        first.entries.insert(first.entries.end(), rest.entries.begin(), rest.entries.end());
        ASSERT_EQ(first.entries.size(), whole.entries.size());
        for (size_t i = 0; i < whole.entries.size(); ++i) {
            EXPECT_EQ(first.entries[i].line, whole.entries[i].line);
            EXPECT_EQ(first.entries[i].values.setupName, whole.entries[i].values.setupName);
        }
    }
}

}  // namespace
}  // namespace dialtally
