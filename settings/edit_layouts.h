#pragma once

#include "platform/dialog_template.h"

// The templates of the Edit sheet's pages, each 217 x 94 dialog units.
namespace dialtally {
namespace edit_prime {
const DialogTemplate& Layout();
}
}  // namespace dialtally
