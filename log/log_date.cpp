#include "log/log_date.h"

#include <cstdio>

#include "config/text_encoding.h"

namespace dialtally {

namespace {

// The second character, when it is one byte.
char SecondCharacter(std::string_view utf8) {
    const std::string_view first = CutToCharacters(utf8, 1);
    const std::string_view rest = utf8.substr(first.size());
    const std::string_view second = CutToCharacters(rest, 1);
    return second.size() == 1 ? second.front() : '\0';
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

int TwoDigitYear(const LocalTime& now) {
    const int year = now.year % 100;
    return year < 0 ? year + 100 : year;
}

}  // namespace

DateStyle MakeDateStyle(const std::optional<std::string>& sDate,
                        const std::optional<std::string>& sShortDate) {
    DateStyle style;
    if (sDate && !sDate->empty()) {
        const auto first = static_cast<unsigned char>(sDate->front());
        if (first >= 0x20 && first < 0x7F) {
            style.separator = static_cast<char>(first);
        }
    }
    std::string picture(
        CutToCharacters(sShortDate.value_or(std::string(kDefaultShortDate)), kShortDateLimit));
    for (char& c : picture) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    style.picture = std::move(picture);
    return style;
}

DateForm ChooseDateForm(std::string_view picture) {
    const size_t length = CharacterCount(picture);
    if (!picture.empty() && picture.front() == 'Y') {
        return DateForm::YearFirst;
    }
    if (!picture.empty() && picture.front() == 'D') {
        return DateForm::DayFirst;
    }
    if (SecondCharacter(picture) == '/') {
        return length <= 6 ? DateForm::MonthNoZerosShortYear : DateForm::MonthNoZerosLongYear;
    }
    return length <= 8 ? DateForm::MonthShortYear : DateForm::MonthLongYear;
}

std::string_view Century(int twoDigitYear) {
    return twoDigitYear > 50 ? "19" : "20";
}

std::string LocaleDateText(DateForm form, char separator, const LocalTime& now) {
    const int month = now.month + 1;
    const int day = now.mday;
    const int year = TwoDigitYear(now);
    const std::string sep(1, separator);
    switch (form) {
        case DateForm::YearFirst:
            return TwoDigits(year) + sep + TwoDigits(month) + sep + TwoDigits(day);
        case DateForm::DayFirst:
            return TwoDigits(day) + sep + TwoDigits(month) + sep + TwoDigits(year);
        case DateForm::MonthNoZerosShortYear:
            return std::to_string(month) + sep + std::to_string(day) + sep + std::to_string(year);
        case DateForm::MonthNoZerosLongYear:
            return std::to_string(month) + sep + std::to_string(day) + sep +
                   std::string(Century(year)) + TwoDigits(year);
        case DateForm::MonthShortYear:
            return TwoDigits(month) + sep + TwoDigits(day) + sep + TwoDigits(year);
        case DateForm::MonthLongYear:
            break;
    }
    return TwoDigits(month) + sep + TwoDigits(day) + sep + std::string(Century(year)) +
           TwoDigits(year);
}

std::string TwoDigitDate(DateForm form, std::optional<char> separator, const LocalTime& now) {
    const std::string month = TwoDigits(now.month + 1);
    const std::string day = TwoDigits(now.mday);
    const std::string year = TwoDigits(TwoDigitYear(now));
    const std::string sep = separator ? std::string(1, *separator) : std::string();
    switch (form) {
        case DateForm::YearFirst:
            return year + sep + month + sep + day;
        case DateForm::DayFirst:
            return day + sep + month + sep + year;
        default:
            return month + sep + day + sep + year;
    }
}

std::string TimeText(const LocalTime& now, bool colons) {
    char text[32];
    std::snprintf(text, sizeof text, colons ? "%02d:%02d:%02d" : "%02d%02d%02d", now.hour,
                  now.minute, now.second);
    return text;
}

}  // namespace dialtally
