#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::connect_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::connect_dialog
