#pragma once

#include "tests/presenter/menu_rig.h"
#include "ui/main_dialog.h"
#include "ui/window_commands.h"

namespace dialtally::testing {

// The real main window, wired to the controller and to its popup menu as the program wires
// them, drawn and shown.
struct WindowMenuRig : MenuRig<CMainDlg> {
    WindowMenuRig() {
        ConnectCommands(surface, controller);
        ConnectPopupMenu(surface, menus);
        presenter.ShowSetupList();
        controller.SetStayOnTop(settings.StayOnTop == 1);
        presenter.UpdateBoxLabels();
        presenter.RefreshDisplays();
        surface.show();
    }
};

}  // namespace dialtally::testing
