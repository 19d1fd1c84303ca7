#include "settings/summary_dialog_layout.h"

#include <array>

#include "settings/summary_dialog_ids.h"

namespace dialtally::summary_dialog {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::RightText, kNoControlId, "Session Time:", 4, 3, 74, 8},
    ControlSpec{K::Text, kSession, "", 82, 3, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Time Today:", 4, 14, 74, 8},
    ControlSpec{K::Text, kToday, "", 82, 14, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Connect Time:", 4, 26, 74, 8},
    ControlSpec{K::Text, kTotal, "", 82, 26, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Prime Time:", 4, 38, 74, 8},
    ControlSpec{K::Text, kPrime, "", 82, 38, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Number Of Calls:", 4, 50, 74, 8},
    ControlSpec{K::Text, kTotalCalls, "", 82, 50, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Calls Today:", 4, 62, 74, 8},
    ControlSpec{K::Text, kCallsToday, "", 82, 62, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Connection Speed:", 8, 74, 70, 8},
    ControlSpec{K::Text, kSpeed, "", 82, 74, 80, 8},
    ControlSpec{K::RightText, kNoControlId, "Data Received:", 4, 86, 74, 8},
    ControlSpec{K::Text, kReceived, "", 82, 86, 80, 8},
    ControlSpec{K::RightText, kNoControlId, "Data Sent:", 4, 98, 74, 8},
    ControlSpec{K::Text, kSent, "", 82, 98, 80, 8},
    ControlSpec{K::DefaultPushButton, kOk, "OK", 118, 47, 36, 14},
    ControlSpec{K::Icon, kNoControlId, "", 124, 17, 0, 0, kIcon},
};
constexpr DialogTemplate kLayout{kResource, "Connection Summary", 165, 111, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::summary_dialog
