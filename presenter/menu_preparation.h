#pragma once

#include "core/general_settings.h"
#include "core/session_account.h"
#include "presenter/menu_model.h"

namespace dialtally {

// Where a popup menu was asked for: the main window opens 4000, the other two open 4001.
enum class MenuOrigin { MainWindow, FloatingDialog, Tray };

// What the menus show besides the settings and the session.
struct MenuFacts {
    bool hasViewer = false;  // a companion log viewer is configured
    bool connected = false;  // a dial-up connection handle exists
    bool connectDialogActive = false;
};

// The menu of `origin` loaded afresh and adjusted to the settings and the current setup as
// they stand now: its checks, greyed items, removals and renamings.
Menu PrepareMenu(MenuOrigin origin, const GeneralSettings& settings, const SessionAccount& account,
                 const MenuFacts& facts);

}  // namespace dialtally
