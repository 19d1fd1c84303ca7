#pragma once

#include "core/session_account.h"

class QIcon;

namespace dialtally {

// The resource number of the icon that shows an icon kind: the main window's and the tray's.
int IconResource(IconKind kind);

// The program's own icon, which its windows carry while nothing changes the main window's.
QIcon ProgramIcon();

}  // namespace dialtally
