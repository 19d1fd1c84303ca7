#include <array>
#include <cstddef>
#include <string_view>

#include "settings/edit_layouts.h"
#include "settings/edit_prime_ids.h"

namespace dialtally::edit_prime {

namespace {
using K = ControlKind;
// A weekday's row: its box, its start time and its end time, 11 units below the row before.
constexpr int kFirstRow = 13;
constexpr int kRowStep = 11;
constexpr int Row(int day) {
    return kFirstRow + day * kRowStep;
}
// The switches' words stand beside their boxes, which a screen reader names by them.
constexpr std::string_view kEnableWords = "Enable Prime Time Monitoring";
constexpr std::string_view kAllDaysSameWords = "All Days Have The Same Times";
constexpr std::array kSwitchesAndHeadings{
    // The switches first, so that the keyboard starts at the one that greys the rest.
    Named({K::CheckBox, kPrimeEnable, "", 140, 13, 10, 10}, kEnableWords),
    ControlSpec{K::WrappedText, kNoControlId, kEnableWords, 152, 14, 60, 16},
    Named({K::CheckBox, kAllDaysSame, "", 140, 41, 10, 10}, kAllDaysSameWords),
    ControlSpec{K::WrappedText, kAllDaysSameText, kAllDaysSameWords, 152, 42, 60, 16},
    ControlSpec{K::Text, kDayHeading, "Day", 8, 3, 22, 8},
    ControlSpec{K::Text, kStartHeading, "Start Time", 32, 3, 46, 8},
    ControlSpec{K::Text, kEndHeading, "End Time", 82, 3, 46, 8},
};
// A weekday's letter above its box, and what a screen reader calls its box and its two times.
struct WeekdayWords {
    std::string_view letter, name, start, end;
};
constexpr std::array<WeekdayWords, kDays.size()> kWeekdays{{
    {"S", "Sunday", "Sunday Start Time", "Sunday End Time"},
    {"M", "Monday", "Monday Start Time", "Monday End Time"},
    {"T", "Tuesday", "Tuesday Start Time", "Tuesday End Time"},
    {"W", "Wednesday", "Wednesday Start Time", "Wednesday End Time"},
    {"T", "Thursday", "Thursday Start Time", "Thursday End Time"},
    {"F", "Friday", "Friday Start Time", "Friday End Time"},
    {"S", "Saturday", "Saturday Start Time", "Saturday End Time"},
}};
// The switches and headings, then each weekday's box, start time and end time.
constexpr auto kControls = [] {
    std::array<ControlSpec, kSwitchesAndHeadings.size() + 3 * kDays.size()> rows{};
    size_t next = 0;
    for (const ControlSpec& row : kSwitchesAndHeadings) {
        rows[next++] = row;
    }
    for (size_t day = 0; day < kDays.size(); ++day) {
        const WeekdayWords& words = kWeekdays[day];
        const int y = Row(static_cast<int>(day));
        rows[next++] = Named({K::CheckBox, kDays[day], words.letter, 8, y + 1, 22, 9}, words.name);
        rows[next++] = Named({K::Edit, kStarts[day], "", 32, y, 46, 10}, words.start);
        rows[next++] = Named({K::Edit, kEnds[day], "", 82, y, 46, 10}, words.end);
    }
    return rows;
}();
constexpr DialogTemplate kLayout{kResource, "Prime", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_prime
