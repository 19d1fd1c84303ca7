#pragma once

#include "platform/qt/dialog_template.h"

// The templates of the Edit sheet's five pages, each 217 x 94 dialog units.
namespace dialtally {
namespace edit_general {
const DialogTemplate& Layout();
}
namespace edit_warning {
const DialogTemplate& Layout();
}
namespace edit_prime {
const DialogTemplate& Layout();
}
namespace edit_resets {
const DialogTemplate& Layout();
}
namespace edit_counters {
const DialogTemplate& Layout();
}
}  // namespace dialtally
