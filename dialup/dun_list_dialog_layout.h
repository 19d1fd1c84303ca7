#pragma once

#include "platform/dialog_template.h"

namespace dialtally::dun_list_dialog {

const DialogTemplate& Layout();

}  // namespace dialtally::dun_list_dialog
