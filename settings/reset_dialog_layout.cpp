#include "settings/reset_dialog_layout.h"

#include <array>

#include "settings/reset_dialog_ids.h"

namespace dialtally::reset_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::DefaultPushButton, kOk, "OK", 130, 28, 36, 14},
    ControlSpec{K::PushButton, kCancel, "Cancel", 130, 49, 36, 14},
    ControlSpec{K::CheckBox, kSession, "Reset Session Time", 22, 6, 103, 10},
    ControlSpec{K::CheckBox, kToday, "Reset Today's Time", 22, 20, 103, 10},
    ControlSpec{K::CheckBox, kTotal, "Reset Total Time", 22, 34, 103, 10},
    ControlSpec{K::CheckBox, kPrime, "Reset Prime Time", 22, 48, 103, 10},
    ControlSpec{K::CheckBox, kTotalCalls, "Reset Total Calls", 22, 62, 103, 10},
    ControlSpec{K::CheckBox, kCallsToday, "Reset Calls Today", 22, 76, 103, 10},
};
constexpr DialogTemplate kLayout{kResource, "Reset Timers", 187, 98, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::reset_dialog
