#pragma once

#include <QPoint>
#include <optional>

#include "presenter/menu_commands.h"
#include "presenter/menu_model.h"

class QMenu;
class QWidget;

namespace dialtally {

// Puts the items of `menu` into `target`, in place of whatever it held: the one builder of
// every popup, whether it opens here or a tray host shows it from its exported copy. The
// widget takes the resource number as its object name, and each command's action its command
// number.
void FillPopupMenu(QMenu& target, const Menu& menu);

// Opens the menu at `global`, tracking the mouse, and answers the command chosen, none when it
// closed without a choice.
std::optional<MenuCommand> ExecPopupMenu(const Menu& menu, QPoint global, QWidget* owner);

// The popup of `origin`, prepared afresh; the chosen command reaches the owner as a posted
// command, once the menu has closed.
void OpenPopupMenu(MenuCommands& commands, MenuOrigin origin, QPoint global, QWidget* owner);

// Keeps `target` the popup of `origin` for as long as it lives, wherever it is shown: filled
// now, prepared afresh each time it is about to show, and a chosen command posted to run once
// the menu has closed.
void ServePopupMenu(QMenu& target, MenuCommands& commands, MenuOrigin origin);

}  // namespace dialtally
