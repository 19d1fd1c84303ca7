#include <array>

#include "settings/cfg_log_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_log {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::CheckBox, kLogFile, "Enable Log File Recording", 8, 3, 110, 10},
    ControlSpec{K::PushButton, kEditLog, "Edit Log", 122, 1, 42, 14},
    ControlSpec{K::PushButton, kViewLog, "View Log", 168, 1, 42, 14},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 17, 205, 1},
    ControlSpec{K::RadioButton, kThreeLine, "3-Line Entries", 8, 20, 90, 10},
    ControlSpec{K::RadioButton, kOneLineText, "1-Line (Text Style)", 8, 30, 90, 10},
    ControlSpec{K::RadioButton, kOneLineData, "1-Line (Data Style)", 8, 40, 90, 10},
    ControlSpec{K::RadioButton, kOneFile, "One Log File", 100, 20, 114, 10},
    ControlSpec{K::RadioButton, kPrimeFiles, "Prime and Non-Prime Logs", 100, 30, 114, 10},
    ControlSpec{K::RadioButton, kConnectionFiles, "Individual Connection Logs", 100, 40, 114, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 53, 205, 1},
    ControlSpec{K::Text, kItemsLabel, "Items to Log", 8, 56, 100, 8},
    ControlSpec{K::CheckBox, kDate, "System Date", 8, 64, 68, 10},
    ControlSpec{K::CheckBox, kTime, "System Time", 78, 64, 68, 10},
    ControlSpec{K::CheckBox, kSetupName, "Setup Name", 148, 64, 66, 10},
    ControlSpec{K::CheckBox, kSessionTotal, "Session Total", 8, 74, 68, 10},
    ControlSpec{K::CheckBox, kTotalTime, "Total Time", 78, 74, 68, 10},
    ControlSpec{K::CheckBox, kPrimeTotal, "Prime Total", 148, 74, 66, 10},
    ControlSpec{K::CheckBox, kDailyTotal, "Daily Total", 8, 84, 68, 10},
    ControlSpec{K::CheckBox, kCallCount, "Call Count", 78, 84, 68, 10},
};
constexpr DialogTemplate kLayout{kResource, "Log", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_log
