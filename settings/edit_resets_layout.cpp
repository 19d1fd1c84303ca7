#include <array>

#include "settings/edit_layouts.h"
#include "settings/edit_resets_ids.h"

namespace dialtally::edit_resets {

namespace {
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::RadioButton, kNoResets, "No Resets Enabled", 12, 14, 96, 10},
    ControlSpec{K::RadioButton, kDaily, "Reset Daily", 12, 32, 96, 10},
    ControlSpec{K::RadioButton, kWeekly, "Reset Weekly", 12, 50, 96, 10},
    ControlSpec{K::RadioButton, kMonthly, "Reset Monthly", 12, 68, 96, 10},
    ControlSpec{K::CenteredText, kTextAbove, "", 116, 28, 94, 8},
    ControlSpec{K::Edit, kResetText, "", 136, 39, 54, 12},
    ControlSpec{K::CenteredText, kTextBelow, "", 116, 55, 94, 8},
};
constexpr DialogTemplate kLayout{kResource, "Resets", 217, 94, kControls};
}  // namespace

const DialogTemplate& Layout() {
    return kLayout;
}

}  // namespace dialtally::edit_resets
