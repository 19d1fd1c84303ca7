#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::password_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::password_dialog
