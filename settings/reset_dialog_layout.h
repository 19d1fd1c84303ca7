#pragma once

#include "platform/dialog_template.h"

namespace dialtally::reset_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::reset_dialog
