#include "dialup/dial_settings_dialog_layout.h"

#include <array>

#include "dialup/dial_settings_dialog_ids.h"

namespace dialtally::dial_settings_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::Text, kNoControlId, "Username:", 8, 10, 40, 8},
    ControlSpec{K::Edit, kUserName, "", 52, 8, 100, 12},
    ControlSpec{K::Text, kNoControlId, "Password:", 8, 26, 40, 8},
    ControlSpec{K::PasswordEdit, kPassword, "", 52, 24, 100, 12},
    ControlSpec{K::CheckBox, kSavePassword, "Save Password", 52, 40, 100, 10},
    ControlSpec{K::CheckBox, kAutoDial, "Automatically Dial When This Dialog Is Activated", 8, 56,
                196, 10},
    ControlSpec{K::CheckBox, kRedialEnable, "Redial In", 8, 72, 48, 10},
    Named({K::Edit, kRedialSecs, "", 58, 71, 24, 12}, "Redial In Seconds"),
    ControlSpec{K::Text, kSecs, "Secs", 86, 73, 20, 8},
    ControlSpec{K::CheckBox, kNoWinConnDlg, "Suppress Windows Connection Dialog", 8, 88, 196, 10},
    ControlSpec{K::DefaultPushButton, kOk, "OK", 162, 8, 40, 14},
    ControlSpec{K::PushButton, kCancel, "Cancel", 162, 26, 40, 14},
};
constexpr DialogTemplate kLayout{kResource, "Dial-Up Connection Settings", 210, 106, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::dial_settings_dialog
