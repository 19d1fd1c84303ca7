#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogkit/bound_dialog.h"

namespace dialtally::testing {

// A record with one member of every kind a binding exchanges.
struct Sample {
    int32_t enabled = 0;
    int32_t minutes = 1;
    std::string file;
    int16_t port = 0;    // a radio group's index
    int32_t style = 0;   // a second radio group, which must stay apart from the first
    int32_t warnAt = 0;  // tenths
    int16_t calls = 0;
    int32_t pick = 0;       // a drop-down's index
    int32_t untouched = 0;  // bound nowhere
};

namespace sample {
inline constexpr int kEnabled = 10, kMinutes = 11, kFile = 12, kPort1 = 13, kPort2 = 14,
                     kPort3 = 15, kStyle1 = 16, kStyle2 = 17, kWarnAt = 18, kCalls = 19, kPick = 20;

using K = ControlKind;
inline constexpr std::array kControls{
    ControlSpec{K::CheckBox, kEnabled, "Enabled", 4, 4, 60, 10},
    ControlSpec{K::Edit, kMinutes, "", 4, 16, 30, 12},
    ControlSpec{K::Edit, kFile, "", 40, 16, 100, 12},
    ControlSpec{K::RadioButton, kPort1, "1", 4, 30, 20, 10},
    ControlSpec{K::RadioButton, kPort2, "2", 26, 30, 20, 10},
    ControlSpec{K::RadioButton, kPort3, "3", 48, 30, 20, 10},
    ControlSpec{K::RadioButton, kStyle1, "Long", 4, 42, 30, 10},
    ControlSpec{K::RadioButton, kStyle2, "Short", 40, 42, 30, 10},
    ControlSpec{K::Edit, kWarnAt, "", 4, 54, 50, 12},
    ControlSpec{K::Edit, kCalls, "", 60, 54, 30, 12},
    ControlSpec{K::DropDownList, kPick, "", 4, 68, 60, 40},
    ControlSpec{K::DefaultPushButton, 1, "OK", 100, 70, 36, 14},
    ControlSpec{K::PushButton, 2, "Cancel", 140, 70, 36, 14},
};
inline constexpr DialogTemplate kLayout{99, "Sample", 180, 90, kControls};
}  // namespace sample

inline const Bindings<Sample>& SampleBindings() {
    using namespace sample;
    static const Bindings<Sample> table{
        BindCheckBox(&Sample::enabled, kEnabled),
        BindInteger(&Sample::minutes, kMinutes, 1, 999),
        BindText(&Sample::file, kFile, 254),
        BindRadioGroup(&Sample::port, {kPort1, kPort2, kPort3}),
        BindRadioGroup(&Sample::style, {kStyle1, kStyle2}),
        BindDuration(&Sample::warnAt, kWarnAt, 11),
        BindInteger(&Sample::calls, kCalls, -2147483647 - 1, 2147483647),
        BindComboSelection(&Sample::pick, kPick),
    };
    return table;
}

class SampleDialog final : public BoundDialog<Sample> {
  public:
    SampleDialog(const Sample& initial, MessageBoxes& boxes)
        : BoundDialog(nullptr, sample::kLayout, SampleBindings(), initial, boxes) {}
};

}  // namespace dialtally::testing
