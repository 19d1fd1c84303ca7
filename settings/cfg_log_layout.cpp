#include <array>

#include "settings/cfg_log_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_log {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::CheckBox, kLogFile, "Enable Log File Recording", 8, 4, 110, 10},
    ControlSpec{K::PushButton, kEditLog, "Edit Log", 122, 2, 42, 14},
    ControlSpec{K::PushButton, kViewLog, "View Log", 168, 2, 42, 14},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 19, 205, 1},
    ControlSpec{K::RadioButton, kThreeLine, "3-Line Entries", 8, 23, 62, 10},
    ControlSpec{K::RadioButton, kOneLineText, "1-Line (Text Style)", 72, 23, 70, 10},
    ControlSpec{K::RadioButton, kOneLineData, "1-Line (Data Style)", 143, 23, 70, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 37, 205, 1},
    ControlSpec{K::RadioButton, kOneFile, "One Log File", 8, 42, 94, 10},
    ControlSpec{K::RadioButton, kPrimeFiles, "Prime and Non-Prime Logs", 8, 55, 94, 10},
    ControlSpec{K::RadioButton, kConnectionFiles, "Individual Connection Logs", 8, 68, 94, 10},
    ControlSpec{K::Text, kItemsLabel, "Items to Log", 106, 41, 100, 8},
    ControlSpec{K::CheckBox, kDate, "System Date", 106, 50, 54, 10},
    ControlSpec{K::CheckBox, kTime, "System Time", 160, 50, 54, 10},
    ControlSpec{K::CheckBox, kSetupName, "Setup Name", 106, 60, 54, 10},
    ControlSpec{K::CheckBox, kSessionTotal, "Session Total", 160, 60, 54, 10},
    ControlSpec{K::CheckBox, kTotalTime, "Total Time", 106, 70, 54, 10},
    ControlSpec{K::CheckBox, kPrimeTotal, "Prime Total", 160, 70, 54, 10},
    ControlSpec{K::CheckBox, kDailyTotal, "Daily Total", 106, 80, 54, 10},
    ControlSpec{K::CheckBox, kCallCount, "Call Count", 160, 80, 54, 10},
};
constexpr DialogTemplate kLayout{kResource, "Log", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_log
