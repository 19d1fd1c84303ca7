#include <array>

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
constexpr std::string_view kEnableText = "Enable Prime Time Monitoring";
constexpr std::string_view kAllDaysSameWords = "All Days Have The Same Times";
constexpr std::array kControls{
    // The switches first, so that the keyboard starts at the one that greys the rest.
    Named({K::CheckBox, kPrimeEnable, "", 140, 13, 10, 10}, kEnableText),
    ControlSpec{K::WrappedText, kNoControlId, kEnableText, 152, 14, 60, 16},
    Named({K::CheckBox, kAllDaysSame, "", 140, 41, 10, 10}, kAllDaysSameWords),
    ControlSpec{K::WrappedText, kAllDaysSameText, kAllDaysSameWords, 152, 42, 60, 16},
    ControlSpec{K::Text, kDayHeading, "Day", 8, 3, 22, 8},
    ControlSpec{K::Text, kStartHeading, "Start Time", 32, 3, 46, 8},
    ControlSpec{K::Text, kEndHeading, "End Time", 82, 3, 46, 8},
    Named({K::CheckBox, kSunday, "S", 8, Row(0) + 1, 22, 9}, "Sunday"),
    Named({K::Edit, kSundayStart, "", 32, Row(0), 46, 10}, "Sunday Start Time"),
    Named({K::Edit, kSundayEnd, "", 82, Row(0), 46, 10}, "Sunday End Time"),
    Named({K::CheckBox, kMonday, "M", 8, Row(1) + 1, 22, 9}, "Monday"),
    Named({K::Edit, kMondayStart, "", 32, Row(1), 46, 10}, "Monday Start Time"),
    Named({K::Edit, kMondayEnd, "", 82, Row(1), 46, 10}, "Monday End Time"),
    Named({K::CheckBox, kTuesday, "T", 8, Row(2) + 1, 22, 9}, "Tuesday"),
    Named({K::Edit, kTuesdayStart, "", 32, Row(2), 46, 10}, "Tuesday Start Time"),
    Named({K::Edit, kTuesdayEnd, "", 82, Row(2), 46, 10}, "Tuesday End Time"),
    Named({K::CheckBox, kWednesday, "W", 8, Row(3) + 1, 22, 9}, "Wednesday"),
    Named({K::Edit, kWednesdayStart, "", 32, Row(3), 46, 10}, "Wednesday Start Time"),
    Named({K::Edit, kWednesdayEnd, "", 82, Row(3), 46, 10}, "Wednesday End Time"),
    Named({K::CheckBox, kThursday, "T", 8, Row(4) + 1, 22, 9}, "Thursday"),
    Named({K::Edit, kThursdayStart, "", 32, Row(4), 46, 10}, "Thursday Start Time"),
    Named({K::Edit, kThursdayEnd, "", 82, Row(4), 46, 10}, "Thursday End Time"),
    Named({K::CheckBox, kFriday, "F", 8, Row(5) + 1, 22, 9}, "Friday"),
    Named({K::Edit, kFridayStart, "", 32, Row(5), 46, 10}, "Friday Start Time"),
    Named({K::Edit, kFridayEnd, "", 82, Row(5), 46, 10}, "Friday End Time"),
    Named({K::CheckBox, kSaturday, "S", 8, Row(6) + 1, 22, 9}, "Saturday"),
    Named({K::Edit, kSaturdayStart, "", 32, Row(6), 46, 10}, "Saturday Start Time"),
    Named({K::Edit, kSaturdayEnd, "", 82, Row(6), 46, 10}, "Saturday End Time"),
};
constexpr DialogTemplate kLayout{kResource, "Prime", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_prime
