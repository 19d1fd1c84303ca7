#include "core/duration.h"

#include <gtest/gtest.h>

#include <climits>

namespace dialtally {
namespace {

TEST(FormatDuration, RoundsToWholeSecondsInAThreeCharacterHourField) {
    const struct {
        int32_t tenths;
        const char* text;
    } cases[] = {
        {0, " 00:00:00"},           {4, " 00:00:00"},           {5, " 00:00:01"},
        {35995, " 01:00:00"},       {3599995, "100:00:00"},     {36000000, "1000:00:00"},
        {360000000, "10000:00:00"}, {INT32_MAX, "59652:19:25"}, {-12345, "- 00:20:35"},
        {-5, "- 00:00:01"},         {864000, " 24:00:00"},      {INT32_MIN, "-59652:19:25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(FormatDuration(c.tenths), c.text);
    }
}

TEST(ParseDuration, ReadsSignAndThreeUncheckedFields) {
    const struct {
        const char* text;
        int32_t tenths;
    } cases[] = {
        {" 00:00:00", 0},   {"- 00:20:35", -12350}, {"1:75:90", 81900}, {"100:00:00", 3600000},
        {"-1:2:3", -37230}, {" -1:00:00", -36000},  {"1:2:3:4", 37230}, {"::", 0},
        {"x:1:y", 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDuration(c.text), c.tenths);
    }
}

TEST(ParseDuration, RefusesTextWithoutTwoSeparators) {
    for (const char* text : {"", "7", "1:30", "-", "-12"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseDuration(text), std::nullopt);
    }
}

TEST(ParseDuration, ReadsBackEveryFormattedValueRoundedToSeconds) {
    for (int32_t value : {0, 4, 5, 9, 12345, -12345, 35995, 3599995, 864000, 2147483640}) {
        SCOPED_TRACE(value);
        const int64_t magnitude = value < 0 ? -int64_t{value} : value;
        const int64_t rounded = (magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0)) * 10;
        EXPECT_EQ(ParseDuration(FormatDuration(value)), value < 0 ? -rounded : rounded);
    }
}

TEST(IsWholeDurationText, TakesOnlyWhatReadsAsTyped) {
    const struct {
        const char* text;
        bool whole;
    } cases[] = {
        {" 00:00:00", true},    {"- 00:20:35", true},    {"1:75:90", true},
        {" -1:00:00", true},    {"8:30:00 ", true},      {"::", true},
        {"59652:19:24", true},  {"-59652:19:24", true},  {"1:2:3:4", false},
        {"x:1:y", false},       {"1:30", false},         {"1:30m:00", false},
        {"59652:19:25", false}, {"99999999:0:0", false}, {"1:2:99999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsWholeDurationText(c.text), c.whole);
    }
}

TEST(DayNumber, CountsConsecutiveDaysFrom1993To2100) {
    int32_t previous = DayNumber(93, 0) - 1;
    for (int year = 93; year <= 200; ++year) {
        const int y = 1900 + year;
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int days = leap ? 366 : 365;
        for (int d = 0; d < days; ++d) {
            ASSERT_EQ(DayNumber(year, d), previous + 1) << "year " << 1900 + year << " day " << d;
            previous = DayNumber(year, d);
        }
    }
}

}  // namespace
}  // namespace dialtally
