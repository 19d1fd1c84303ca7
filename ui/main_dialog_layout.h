#pragma once

#include <span>

#include "platform/qt/dialog_template.h"

namespace dialtally::main_dialog {

// The main dialog's template: its controls in order, which is also their stacking order.
std::span<const ControlSpec> Controls();

}  // namespace dialtally::main_dialog
