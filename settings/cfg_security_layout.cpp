#include <array>

#include "settings/cfg_security_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_security {

namespace {
using K = ControlKind;
// The notice, one template row per line.
constexpr std::array kControls{
    ControlSpec{K::Text, kNoControlId, "If you want Password Protection on the CONFIGURE", 8, 3,
                205, 8},
    ControlSpec{K::Text, kNoControlId, "and/or EDIT dialogs, check the desired boxes below,", 8, 11,
                205, 8},
    ControlSpec{K::Text, kNoControlId, "and enter the password in the field provided. Note", 8, 19,
                205, 8},
    ControlSpec{K::Text, kNoControlId, "that PASSWORDS ARE CASE-SENSITIVE!  Upper case and", 8, 27,
                205, 8},
    ControlSpec{K::Text, kNoControlId, "lower case letters are not the same!", 8, 35, 205, 8},
    ControlSpec{K::CheckBox, kConfigureLocked, "Configure Dialog Password Required", 8, 46, 160,
                10},
    ControlSpec{K::CheckBox, kEditLocked, "Edit Dialog Password Required", 8, 58, 160, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 71, 205, 1},
    ControlSpec{K::Text, kPasswordLabel, "Password:", 8, 78, 40, 8},
    ControlSpec{K::PasswordEdit, kPassword, "", 50, 76, 120, 12},
};
constexpr DialogTemplate kLayout{kResource, "Security", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_security
