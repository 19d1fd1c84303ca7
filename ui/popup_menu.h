#pragma once

#include <QPoint>
#include <optional>

#include "presenter/menu_commands.h"
#include "presenter/menu_model.h"

class QWidget;

namespace dialtally {

// Opens the menu at `global`, tracking the mouse, and answers the command chosen, none when it
// closed without a choice. The menu's widget has the resource number as its object name, and
// each command's action its command number.
std::optional<MenuCommand> ExecPopupMenu(const Menu& menu, QPoint global, QWidget* owner);

// The popup of `origin`, prepared afresh; the chosen command reaches the owner as a posted
// command, once the menu has closed.
void OpenPopupMenu(MenuCommands& commands, MenuOrigin origin, QPoint global, QWidget* owner);

}  // namespace dialtally
