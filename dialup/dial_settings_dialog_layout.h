#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::dial_settings_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::dial_settings_dialog
