#pragma once

#include "platform/dialog_template.h"

namespace dialtally::password_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::password_dialog
