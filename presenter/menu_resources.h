#pragma once

#include "presenter/menu_model.h"

namespace dialtally {

// The popup menus as their resources hold them, every item enabled and unchecked: 4000 of the
// main window, 4001 of the floating dialog and the tray icon.
Menu LoadMainPopup();
Menu LoadFloatPopup();

}  // namespace dialtally
