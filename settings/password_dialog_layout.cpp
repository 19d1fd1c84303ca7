#include "settings/password_dialog_layout.h"

#include <array>

#include "settings/password_dialog_ids.h"

namespace dialtally::password_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    Named({K::PasswordEdit, kPassword, "", 4, 6, 176, 13}, "Password"),
    ControlSpec{K::DefaultPushButton, kOk, "OK", 39, 26, 50, 14},
    ControlSpec{K::PushButton, kCancel, "Cancel", 98, 26, 50, 14},
};
constexpr DialogTemplate kLayout{kResource, "Enter Password", 188, 44, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::password_dialog
