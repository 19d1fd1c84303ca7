#include <array>

#include "settings/edit_counters_ids.h"
#include "settings/edit_layouts.h"

namespace dialtally::edit_counters {

namespace {
using K = ControlKind;
// Six rows under the two group boxes, and the round-up time, which has no current value,
// below them.
constexpr int kRow = 11;
constexpr int kTop = 11;
constexpr int kLabelX = 4, kLabelWidth = 58;
constexpr int kCurrentX = 72, kResetX = 148, kEditWidth = 60, kEditHeight = 11;
constexpr int Y(int row) {
    return kTop + row * kRow;
}
constexpr std::array kControls{
    ControlSpec{K::GroupBox, kNoControlId, "Current Value", 66, 1, 72, 79},
    ControlSpec{K::GroupBox, kNoControlId, "Reset Value", 142, 1, 72, 79},
    ControlSpec{K::RightText, kNoControlId, "Total Time:", kLabelX, Y(0) + 2, kLabelWidth, 8},
    ControlSpec{K::Edit, kTotalTime, "", kCurrentX, Y(0), kEditWidth, kEditHeight},
    Named({K::Edit, kTotalReset, "", kResetX, Y(0), kEditWidth, kEditHeight},
          "Total Time Reset Value"),
    ControlSpec{K::RightText, kPrimeLabel, "Prime Time:", kLabelX, Y(1) + 2, kLabelWidth, 8},
    ControlSpec{K::Edit, kPrimeTime, "", kCurrentX, Y(1), kEditWidth, kEditHeight},
    Named({K::Edit, kPrimeReset, "", kResetX, Y(1), kEditWidth, kEditHeight},
          "Prime Time Reset Value"),
    ControlSpec{K::RightText, kNoControlId, "Time Today:", kLabelX, Y(2) + 2, kLabelWidth, 8},
    ControlSpec{K::Edit, kTodayTime, "", kCurrentX, Y(2), kEditWidth, kEditHeight},
    Named({K::Edit, kTodayReset, "", kResetX, Y(2), kEditWidth, kEditHeight},
          "Time Today Reset Value"),
    ControlSpec{K::RightText, kNoControlId, "Session Time:", kLabelX, Y(3) + 2, kLabelWidth, 8},
    ControlSpec{K::Edit, kSessionTime, "", kCurrentX, Y(3), kEditWidth, kEditHeight},
    Named({K::Edit, kSessionReset, "", kResetX, Y(3), kEditWidth, kEditHeight},
          "Session Time Reset Value"),
    ControlSpec{K::RightText, kNoControlId, "Total Calls:", kLabelX, Y(4) + 2, kLabelWidth, 8},
    ControlSpec{K::Edit, kTotalCalls, "", kCurrentX, Y(4), kEditWidth, kEditHeight},
    Named({K::Edit, kCallsReset, "", kResetX, Y(4), kEditWidth, kEditHeight},
          "Total Calls Reset Value"),
    ControlSpec{K::RightText, kNoControlId, "Calls Today:", kLabelX, Y(5) + 2, kLabelWidth, 8},
    ControlSpec{K::Edit, kCallsToday, "", kCurrentX, Y(5), kEditWidth, kEditHeight},
    Named({K::Edit, kCallsTodayReset, "", kResetX, Y(5), kEditWidth, kEditHeight},
          "Calls Today Reset Value"),
    ControlSpec{K::RightText, kNoControlId, "Round-Up Time In Seconds", kLabelX, 84, 134, 8},
    ControlSpec{K::Edit, kRoundUp, "", kResetX, 82, kEditWidth, kEditHeight},
};
constexpr DialogTemplate kLayout{kResource, "Values", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_counters
