#pragma once

#include "platform/dialog_template.h"

namespace dialtally::connect_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::connect_dialog
