#pragma once

#include <span>
#include <string_view>

namespace dialtally::main_dialog {

enum class ControlKind {
    DropDownList,
    PushButton,
    DefaultPushButton,
    GroupBox,
    CenteredText,
    Text,
    BitmapButton,
};

// One row of the dialog template: position and size in dialog units.
struct ControlSpec {
    ControlKind kind;
    int id;
    std::string_view text;
    int x, y, width, height;
};

// The controls in template order, which is also their stacking order.
std::span<const ControlSpec> Controls();

}  // namespace dialtally::main_dialog
