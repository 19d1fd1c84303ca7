#include <array>

#include "settings/cfg_start_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally::cfg_start {

namespace {
using K = ControlKind;
constexpr std::string_view kOnlyWithParameter = "Only If A Command Line Parameter Is Passed";
constexpr std::array kControls{
    ControlSpec{K::CheckBox, kMinimized, "Start Program Minimized As An Icon", 8, 4, 200, 10},
    ControlSpec{K::CheckBox, kCmdLineMin, kOnlyWithParameter, 20, 14, 190, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 26, 205, 1},
    ControlSpec{K::CheckBox, kCarrierExit, "Exit Program When Modem Carrier Drops", 8, 29, 200, 10},
    ControlSpec{K::CheckBox, kCmdLineExit, kOnlyWithParameter, 20, 39, 190, 10},
    ControlSpec{K::CheckBox, kShowSummary, "Display Summary When Program Ends", 20, 49, 190, 10},
    ControlSpec{K::EtchedLine, kNoControlId, "", 6, 61, 205, 1},
    ControlSpec{K::CheckBox, kMinOnStart, "Minimize Window When START is Clicked", 8, 63, 200, 10},
    ControlSpec{K::CheckBox, kExitPrompt, "Prompt Before Exiting", 8, 73, 200, 10},
    ControlSpec{K::CheckBox, kStartOnLaunch, "Start timer on Launch", 8, 83, 100, 10},
    ControlSpec{K::CheckBox, kStopOnExit, "Stop timer on Exit", 112, 83, 100, 10},
};
constexpr DialogTemplate kLayout{kResource, "Start", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::cfg_start
