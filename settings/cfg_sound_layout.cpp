#include <array>

#include "settings/cfg_sound_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_sound {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::CheckBox, kWarnSound, "Warning Sound", 8, 4, 66, 10},
    ControlSpec{K::Text, kIntervalLabel, "Mins:", 80, 5, 22, 8},
    ControlSpec{K::Edit, kInterval, "", 102, 3, 26, 12},
    Named({K::Edit, kWarnFile, "", 8, 16, 130, 12}, "Warning Sound File"),
    ControlSpec{K::PushButton, kWarnBrowse, "Browse", 142, 15, 34, 14},
    ControlSpec{K::PushButton, kWarnTest, "Test", 178, 15, 32, 14},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 33, 205, 1},
    ControlSpec{K::CheckBox, kStartSound, "Start Sound", 8, 36, 100, 10},
    Named({K::Edit, kStartFile, "", 8, 48, 130, 12}, "Start Sound File"),
    ControlSpec{K::PushButton, kStartBrowse, "Browse", 142, 47, 34, 14},
    ControlSpec{K::PushButton, kStartTest, "Test", 178, 47, 32, 14},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 64, 205, 1},
    ControlSpec{K::CheckBox, kStopSound, "Stop Sound", 8, 67, 100, 10},
    Named({K::Edit, kStopFile, "", 8, 79, 130, 12}, "Stop Sound File"),
    ControlSpec{K::PushButton, kStopBrowse, "Browse", 142, 78, 34, 14},
    ControlSpec{K::PushButton, kStopTest, "Test", 178, 78, 32, 14},
};
constexpr DialogTemplate kLayout{kResource, "Sound", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_sound
