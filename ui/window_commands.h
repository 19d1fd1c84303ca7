#pragma once

#include "presenter/main_controller.h"
#include "presenter/menu_commands.h"
#include "ui/main_dialog.h"

namespace dialtally {

// What the user does in the main window reaches the controller.
void ConnectCommands(CMainDlg& window, MainController& controller);
// A right press in the main window opens its popup menu.
void ConnectPopupMenu(CMainDlg& window, MenuCommands& menus);

}  // namespace dialtally
