#include <array>

#include "settings/edit_layouts.h"
#include "settings/edit_warning_ids.h"

namespace dialtally::edit_warning {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::LeftTextCheckBox, kEnable, "Enable Warning Notification", 10, 6, 120, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 21, 205, 1},
    ControlSpec{K::Text, kTotalLabel, "Total Time Warning Value:", 10, 29, 104, 8},
    ControlSpec{K::Edit, kTotal, "", 118, 27, 60, 12},
    ControlSpec{K::Text, kPrimeLabel, "Prime Time Warning Value:", 10, 45, 104, 8},
    ControlSpec{K::Edit, kPrime, "", 118, 43, 60, 12},
    ControlSpec{K::Text, kSessionLabel, "Session Warning Value:", 10, 61, 104, 8},
    ControlSpec{K::Edit, kSession, "", 118, 59, 60, 12},
    ControlSpec{K::Text, kDailyLabel, "Daily Time Warning Value:", 10, 77, 104, 8},
    ControlSpec{K::Edit, kDaily, "", 118, 75, 60, 12},
};
constexpr DialogTemplate kLayout{kResource, "Warning", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_warning
