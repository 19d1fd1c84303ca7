#include <array>

#include "settings/cfg_general_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_general {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::RadioButton, kManual, "Manual (Start/Stop/Launch Buttons)", 10, 7, 160, 10},
    ControlSpec{K::RadioButton, kAutoDetect, "Auto Detect Using COM:", 10, 20, 94, 10},
    ControlSpec{K::RadioButton, kPort1, "1", 108, 20, 22, 10},
    ControlSpec{K::RadioButton, kPort2, "2", 132, 20, 22, 10},
    ControlSpec{K::RadioButton, kPort3, "3", 156, 20, 22, 10},
    ControlSpec{K::RadioButton, kPort4, "4", 180, 20, 22, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 36, 205, 1},
    ControlSpec{K::CheckBox, kCapture, "Enable Clipboard Capture", 10, 41, 150, 10},
    ControlSpec{K::CheckBox, kCaptureWhileTiming, "Enable Capture Only When The Timer Is Running",
                20, 53, 190, 10},
    ControlSpec{K::Text, kCaptureFileLabel, "Clipboard Capture File Name", 10, 66, 150, 8},
    ControlSpec{K::Edit, kCaptureFile, "", 10, 76, 152, 12},
    ControlSpec{K::PushButton, kBrowse, "Browse", 166, 75, 44, 14},
};
constexpr DialogTemplate kLayout{kResource, "General", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_general
