#pragma once

#include "platform/dialog_template.h"

namespace dialtally::dial_settings_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::dial_settings_dialog
