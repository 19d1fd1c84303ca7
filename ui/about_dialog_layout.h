#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::about_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::about_dialog
