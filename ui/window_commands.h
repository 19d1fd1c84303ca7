#pragma once

#include "ui/main_controller.h"
#include "ui/main_dialog.h"

namespace dialtally {

// What the user does in the main window reaches the controller.
void ConnectCommands(CMainDlg& window, MainController& controller);

}  // namespace dialtally
