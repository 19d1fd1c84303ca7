#include <array>

#include "settings/edit_general_ids.h"
#include "settings/edit_layouts.h"

namespace dialtally::edit_general {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::Text, kPosition, "", 8, 5, 90, 8},
    ControlSpec{K::CheckBox, kCarrierDelay, "Carrier Delay", 100, 4, 60, 10},
    Named({K::Edit, kDelaySeconds, "", 161, 3, 20, 12}, "Carrier Delay In Seconds"),
    ControlSpec{K::Text, kSecondsLabel, "Seconds", 184, 5, 30, 8},
    ControlSpec{K::Text, kNoControlId, "Title", 8, 20, 20, 8},
    ControlSpec{K::Edit, kTitle, "", 30, 18, 180, 12},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 34, 205, 1},
    ControlSpec{K::CheckBox, kEnableLaunch, "Enable Launch", 8, 38, 70, 10},
    ControlSpec{K::RadioButton, kDialUpEntry, "Dial-Up Networking Connection", 84, 37, 126, 10},
    ControlSpec{K::RadioButton, kNormalProgram, "Normal Program", 84, 47, 126, 10},
    Named({K::Edit, kProgram, "", 8, 59, 154, 12}, "Connection Or Program To Launch"),
    ControlSpec{K::PushButton, kProgramBrowse, "Browse", 166, 58, 44, 14},
    ControlSpec{K::Text, kBatchLabel, "Batch File Name", 8, 73, 150, 8},
    ControlSpec{K::Edit, kBatchFile, "", 8, 81, 154, 12},
    ControlSpec{K::PushButton, kBatchBrowse, "Browse", 166, 80, 44, 14},
};
constexpr DialogTemplate kLayout{kResource, "General", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_general
