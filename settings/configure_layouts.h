#pragma once

#include "platform/qt/dialog_template.h"

// The templates of the Configure sheet's six pages, each 217 x 94 dialog units.
namespace dialtally {
namespace cfg_general {
const DialogTemplate& Layout();
}
namespace cfg_start {
const DialogTemplate& Layout();
}
namespace cfg_display {
const DialogTemplate& Layout();
}
namespace cfg_log {
const DialogTemplate& Layout();
}
namespace cfg_sound {
const DialogTemplate& Layout();
}
namespace cfg_security {
const DialogTemplate& Layout();
}
}  // namespace dialtally
