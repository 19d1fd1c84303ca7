#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::reset_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::reset_dialog
