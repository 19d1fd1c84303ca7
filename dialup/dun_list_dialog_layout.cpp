#include "dialup/dun_list_dialog_layout.h"

#include <array>

#include "dialup/dun_list_dialog_ids.h"

namespace dialtally::dun_list_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    // No text stands before the list to name it.
    Named(ControlSpec{K::ListBox, kEntries, "", 6, 6, 140, 82}, "Connections"),
    ControlSpec{K::DefaultPushButton, kOk, "OK", 152, 6, 40, 14},
    ControlSpec{K::PushButton, kCancel, "Cancel", 152, 24, 40, 14},
};
constexpr DialogTemplate kLayout{kResource, "Dial-Up Networking Connections", 198, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::dun_list_dialog
