#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::summary_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::summary_dialog
