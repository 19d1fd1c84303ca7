#include "dialup/connect_dialog_layout.h"

#include <array>

#include "dialup/connect_dialog_ids.h"

namespace dialtally::connect_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::Icon, kStatusIcon, "", 8, 8, 0, 0, kIdleIcon},
    ControlSpec{K::Text, kEntryName, "", 36, 6, 200, 24},
    ControlSpec{K::GroupBox, kNoControlId, "Connection Status", 6, 36, 232, 28},
    ControlSpec{K::Text, kStatusLine, "", 12, 48, 220, 10},
    ControlSpec{K::DefaultPushButton, kDial, "Dial", 6, 72, 50, 14},
    ControlSpec{K::PushButton, kSettings, "Settings", 97, 72, 50, 14},
    ControlSpec{K::PushButton, kExit, "Exit", 188, 72, 50, 14},
};
constexpr DialogTemplate kLayout{kResource, "Connecting To ...", 244, 92, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::connect_dialog
