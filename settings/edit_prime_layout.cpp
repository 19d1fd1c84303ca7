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
constexpr std::array kControls{
    // The switches first, so that the keyboard starts at the one that greys the rest.
    ControlSpec{K::CheckBox, kPrimeEnable, "", 140, 13, 10, 10},
    ControlSpec{K::WrappedText, kNoControlId, "Enable Prime Time Monitoring", 152, 14, 60, 16},
    ControlSpec{K::CheckBox, kAllDaysSame, "", 140, 41, 10, 10},
    ControlSpec{K::WrappedText, kAllDaysSameText, "All Days Have The Same Times", 152, 42, 60, 16},
    ControlSpec{K::Text, kDayHeading, "Day", 8, 3, 22, 8},
    ControlSpec{K::Text, kStartHeading, "Start Time", 32, 3, 46, 8},
    ControlSpec{K::Text, kEndHeading, "End Time", 82, 3, 46, 8},
    ControlSpec{K::CheckBox, kSunday, "S", 8, Row(0) + 1, 22, 9},
    ControlSpec{K::Edit, kSundayStart, "", 32, Row(0), 46, 10},
    ControlSpec{K::Edit, kSundayEnd, "", 82, Row(0), 46, 10},
    ControlSpec{K::CheckBox, kMonday, "M", 8, Row(1) + 1, 22, 9},
    ControlSpec{K::Edit, kMondayStart, "", 32, Row(1), 46, 10},
    ControlSpec{K::Edit, kMondayEnd, "", 82, Row(1), 46, 10},
    ControlSpec{K::CheckBox, kTuesday, "T", 8, Row(2) + 1, 22, 9},
    ControlSpec{K::Edit, kTuesdayStart, "", 32, Row(2), 46, 10},
    ControlSpec{K::Edit, kTuesdayEnd, "", 82, Row(2), 46, 10},
    ControlSpec{K::CheckBox, kWednesday, "W", 8, Row(3) + 1, 22, 9},
    ControlSpec{K::Edit, kWednesdayStart, "", 32, Row(3), 46, 10},
    ControlSpec{K::Edit, kWednesdayEnd, "", 82, Row(3), 46, 10},
    ControlSpec{K::CheckBox, kThursday, "T", 8, Row(4) + 1, 22, 9},
    ControlSpec{K::Edit, kThursdayStart, "", 32, Row(4), 46, 10},
    ControlSpec{K::Edit, kThursdayEnd, "", 82, Row(4), 46, 10},
    ControlSpec{K::CheckBox, kFriday, "F", 8, Row(5) + 1, 22, 9},
    ControlSpec{K::Edit, kFridayStart, "", 32, Row(5), 46, 10},
    ControlSpec{K::Edit, kFridayEnd, "", 82, Row(5), 46, 10},
    ControlSpec{K::CheckBox, kSaturday, "S", 8, Row(6) + 1, 22, 9},
    ControlSpec{K::Edit, kSaturdayStart, "", 32, Row(6), 46, 10},
    ControlSpec{K::Edit, kSaturdayEnd, "", 82, Row(6), 46, 10},
};
constexpr DialogTemplate kLayout{kResource, "Prime", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_prime
