#include "ui/main_dialog_layout.h"

#include <array>

#include "ui/main_dialog_ids.h"

namespace dialtally::main_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::DropDownList, kSetupList, "", 6, 1, 138, 70},
    ControlSpec{K::PushButton, kEdit, "Edit", 6, 18, 32, 13},
    ControlSpec{K::PushButton, kLaunch, "Launch", 39, 18, 32, 13},
    ControlSpec{K::GroupBox, kLeftBox, "Session Time", 6, 35, 67, 24},
    ControlSpec{K::CenteredText, kLeftDisplay, "00:00:00", 9, 43, 61, 14},
    ControlSpec{K::GroupBox, kRightBox, "Total Time", 78, 35, 67, 24},
    ControlSpec{K::CenteredText, kRightDisplay, "00:00:00", 81, 43, 61, 14},
    ControlSpec{K::PushButton, kHelp, "Help", 150, 69, 36, 14},
    ControlSpec{K::PushButton, kConfigure, "Configure", 150, 35, 36, 14},
    ControlSpec{K::DefaultPushButton, kStartStop, "Start", 150, 20, 36, 14},
    ControlSpec{K::PushButton, kClose, "Close", 150, 50, 36, 14},
    ControlSpec{K::Text, kCarrierLabel, "Carrier Detect", 90, 16, 48, 8},
    ControlSpec{K::Text, kPrimeLabel, "Prime Time", 90, 25, 37, 8},
    ControlSpec{K::CenteredText, kTotalCalls, "Static", 95, 70, 33, 8},
    ControlSpec{K::GroupBox, kNoControlId, "Total Calls", 77, 62, 67, 19},
    ControlSpec{K::GroupBox, kNoControlId, "Calls Today", 6, 62, 67, 19},
    ControlSpec{K::CenteredText, kCallsToday, ".", 22, 70, 33, 8},
    Named({K::BitmapButton, kPin, "", 158, 2, 14, 12, 20003, 20002}, "Keep On Top"),
    Named({K::BitmapButton, kPinned, "", 158, 2, 14, 12, 20005, 20004}, "Stop Keeping On Top"),
    Named({K::BitmapButton, kAbout, "", 172, 2, 14, 12, 20006, 20007}, "About"),
};
}  // namespace

std::span<const ControlSpec> Controls() {
    return kControls;
}

}  // namespace dialtally::main_dialog
