#pragma once

#include "platform/qt/dialog_template.h"

namespace dialtally::dun_list_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::dun_list_dialog
