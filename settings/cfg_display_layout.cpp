#include <array>

#include "settings/cfg_display_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_display {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::RadioButton, kNormalIcon, "Normal Icon Mode When Minimized", 8, 4, 150, 10},
    ControlSpec{K::RadioButton, kFloatingDialog, "Floating Dialog", 8, 16, 72, 10},
    ControlSpec{K::CheckBox, kFloatingOnTop, "Always On Top", 84, 16, 66, 10},
    ControlSpec{K::PushButton, kSelectFont, "Select Font", 154, 14, 56, 14},
    ControlSpec{K::RadioButton, kTrayIcon, "Taskbar Tray Icon", 8, 28, 100, 10},
    ControlSpec{K::CheckBox, kAutostart, "Start With The Desktop", 112, 28, 98, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 42, 205, 1},
    ControlSpec{K::CheckBox, kStayOnTop, "Main Display Is Always On Top Of Other Windows", 8, 46,
                205, 10},
    ControlSpec{K::CheckBox, kSaveWinPos, "Save Window Position Between Sessions", 8, 57, 205, 10},
    ControlSpec{K::CheckBox, kResetSession, "Automatically Reset Session Timer", 8, 68, 205, 10},
    ControlSpec{K::CheckBox, kNotifications, "Send Desktop Notifications", 8, 79, 205, 10},
};
constexpr DialogTemplate kLayout{kResource, "Display", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_display
