#include "ui/about_dialog_layout.h"

#include <array>

#include "ui/about_dialog_ids.h"

namespace dialtally::about_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::DefaultPushButton, kOk, "&OK", 242, 90, 47, 14},
    ControlSpec{K::Text, kProductLines, "", 36, 7, 181, 33},
    ControlSpec{K::Text, kVersionLabel, "Timer Version:", 36, 42, 49, 8},
    ControlSpec{K::Text, kVersion, "", 113, 42, 76, 8},
    ControlSpec{K::Text, kCostModuleLabel, "Cost Module Version:", 36, 50, 71, 8},
    ControlSpec{K::Text, kCostModule, "", 113, 50, 76, 8},
    ControlSpec{K::Text, kLicence, "", 36, 62, 259, 18},
    ControlSpec{K::Icon, kNoControlId, "", 5, 10, 0, 0, kIcon},
    ControlSpec{K::Picture, kNoControlId, "", 215, 7, 80, 44, kPicture},
    ControlSpec{K::EtchedLine, kNoControlId, "", 3, 84, 296, 1},
};
constexpr DialogTemplate kLayout{kResource, "About", 302, 110, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::about_dialog
