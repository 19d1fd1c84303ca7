// The date of a log record: the date form chosen from the short-date picture, the century and
// the separator.
#include <gtest/gtest.h>

#include "log/log_date.h"

namespace dialtally {
namespace {

LocalTime Date(int year, int month, int day, int hour = 14, int minute = 3, int second = 22) {
    LocalTime t;
    t.year = year - 1900;
    t.month = month - 1;
    t.mday = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

std::string LocaleDate(const char* picture, const char* separator, const LocalTime& now) {
    const DateStyle style = MakeDateStyle(std::string(separator), std::string(picture));
    return LocaleDateText(ChooseDateForm(style.picture), style.separator, now);
}

TEST(LogDate, LocaleDateTextFollowsThePicture) {
    const struct {
        const char* picture;
        const char* separator;
        LocalTime date;
        const char* expected;
    } cases[] = {
        {"dd/mm/yy", ".", Date(1996, 5, 17), "17.05.96"},
        {"M/d/yyyy", "/", Date(1996, 5, 17), "5/17/1996"},
        {"M/d/yyyy", "/", Date(2005, 1, 5), "1/5/2005"},
        {"M/d/yy", "/", Date(2005, 1, 5), "1/5/5"},
        {"M/d/yy", "/", Date(1996, 5, 17), "5/17/96"},
        {"MM/dd/yyyy", "/", Date(1996, 5, 17), "05/17/1996"},
        {"dd/MM/yyyy", "/", Date(1996, 5, 17), "17/05/96"},
        {"M-d-yy", "-", Date(1996, 5, 17), "05-17-96"},
        {"yyyy-MM-dd", "-", Date(1996, 5, 17), "96-05-17"},
        {"yy/MM/dd", "/", Date(2003, 12, 1), "03/12/01"},
        {"MM/dd/yy", "/", Date(2003, 1, 2), "01/02/03"},
        {"MM/dd/yyy", "/", Date(2003, 1, 2), "01/02/2003"},
        {"M/d/yyy", "/", Date(2003, 1, 2), "1/2/2003"},
        // The separator is the date separator, whatever the picture itself uses.
        {"dd-MM-yy", "/", Date(1996, 5, 17), "17/05/96"},
        {"M.d.yy", "/", Date(1996, 5, 17), "05/17/96"},
        // A four-digit year in a picture starting with "Y" or "D" still gives two digits.
        {"YYYY.MM.DD", ".", Date(2026, 12, 22), "26.12.22"},
        {"DD.MM.YYYY", ".", Date(2026, 12, 22), "22.12.26"},
        // Lower-case pictures are upper-cased first.
        {"d.M.yyyy", ".", Date(2026, 12, 22), "22.12.26"},
        {"y/M/d", "/", Date(2026, 12, 22), "26/12/22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.picture << " with " << c.separator);
        EXPECT_EQ(LocaleDate(c.picture, c.separator, c.date), c.expected);
    }
}

TEST(LogDate, CenturyIsTwentyUpToFiftyAndNineteenAbove) {
    EXPECT_EQ(Century(50), "20");
    EXPECT_EQ(Century(51), "19");
    EXPECT_EQ(Century(0), "20");
    EXPECT_EQ(Century(99), "19");
    EXPECT_EQ(LocaleDate("M/d/yyyy", "/", Date(2050, 1, 5)), "1/5/2050");
    EXPECT_EQ(LocaleDate("M/d/yyyy", "/", Date(1951, 1, 5)), "1/5/1951");
    // The rule looks at the two digits only: 2051 is written as 1951.
    EXPECT_EQ(LocaleDate("MM/dd/yyyy", "/", Date(2051, 1, 5)), "01/05/1951");
    EXPECT_EQ(LocaleDate("MM/dd/yyyy", "/", Date(2000, 1, 5)), "01/05/2000");
}

TEST(LogDate, PictureIsCutToNineCharactersAndUpperCased) {
    EXPECT_EQ(MakeDateStyle(std::nullopt, std::string("MM/dd/yyyy")).picture, "MM/DD/YYY");
    EXPECT_EQ(MakeDateStyle(std::nullopt, std::string("m/d/yy")).picture, "M/D/YY");
    // Characters, not bytes.
    EXPECT_EQ(MakeDateStyle(std::nullopt, std::string("yyyy年MM月dd日")).picture, "YYYY年MM月D");
    EXPECT_EQ(ChooseDateForm("YYYY年MM月D"), DateForm::YearFirst);
    EXPECT_EQ(ChooseDateForm("M年d"), DateForm::MonthShortYear);
}

TEST(LogDate, DefaultsWhenTheIntlKeysAreMissing) {
    const DateStyle style = MakeDateStyle(std::nullopt, std::nullopt);
    EXPECT_EQ(style.separator, '.');
    EXPECT_EQ(style.picture, "DD/MM/YY");
    EXPECT_EQ(LocaleDateText(ChooseDateForm(style.picture), style.separator, Date(1996, 5, 17)),
              "17.05.96");
}

TEST(LogDate, SeparatorIsTheFirstCharacterOfSDate) {
    const struct {
        std::optional<std::string> sDate;
        char expected;
    } cases[] = {
        {std::string("/"), '/'},
        {std::string("-x"), '-'},
        {std::string(" "), ' '},
        {std::nullopt, '.'},
        // Our choices: an empty sDate, or one that does not start with one printable ASCII
        // character, gives the default, so that the date keeps its width.
        {std::string(""), '.'},
        {std::string("年"), '.'},
        {std::string("\t"), '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sDate.value_or("(missing)"));
        EXPECT_EQ(MakeDateStyle(c.sDate, std::nullopt).separator, c.expected);
    }
}

TEST(LogDate, TwoDigitTextsInTheFormsOrder) {
    const LocalTime date = Date(2005, 1, 7);
    EXPECT_EQ(TwoDigitDate(DateForm::YearFirst, '/', date), "05/01/07");
    EXPECT_EQ(TwoDigitDate(DateForm::DayFirst, '.', date), "07.01.05");
    for (const DateForm form : {DateForm::MonthNoZerosShortYear, DateForm::MonthNoZerosLongYear,
                                DateForm::MonthShortYear, DateForm::MonthLongYear}) {
        EXPECT_EQ(TwoDigitDate(form, '-', date), "01-07-05");
        EXPECT_EQ(TwoDigitDate(form, std::nullopt, date), "010705");
    }
    EXPECT_EQ(TwoDigitDate(DateForm::YearFirst, std::nullopt, date), "050107");
}

TEST(LogDate, TimeTextHasTwoDigitsEach) {
    EXPECT_EQ(TimeText(Date(2005, 1, 7, 9, 5, 7), true), "09:05:07");
    EXPECT_EQ(TimeText(Date(2005, 1, 7, 23, 59, 0), false), "235900");
}

}  // namespace
}  // namespace dialtally
