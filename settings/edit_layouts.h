#pragma once

#include "platform/dialog_template.h"

<<<<<<< HEAD
// The templates of the Edit sheet's General, Warning, Resets and Values pages, each 217 x 94
// dialog units.
namespace dialtally {
namespace edit_general {
const DialogTemplate& Layout();
}
namespace edit_warning {
const DialogTemplate& Layout();
}
namespace edit_resets {
const DialogTemplate& Layout();
}
namespace edit_counters {
=======
// The templates of the Edit sheet's pages, each 217 x 94 dialog units.
namespace dialtally {
namespace edit_prime {
>>>>>>> h-prime
const DialogTemplate& Layout();
}
}  // namespace dialtally
