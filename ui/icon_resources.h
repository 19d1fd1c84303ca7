#pragma once

#include "core/session_account.h"

namespace dialtally {

// The resource number of the icon that shows an icon kind: the main window's and the tray's.
int IconResource(IconKind kind);

}  // namespace dialtally
