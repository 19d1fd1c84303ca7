#include "ui/popup_menu.h"

#include <QCoreApplication>
#include <QMenu>

#include "platform/qt/qt_text.h"

namespace dialtally {

namespace {

void AddItems(QMenu& target, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Separator:
                target.addSeparator();
                break;
            case MenuItem::Kind::Submenu: {
                QMenu* submenu = target.addMenu(Qs(item.text));
                submenu->menuAction()->setEnabled(item.enabled);
                AddItems(*submenu, item.items);
                break;
            }
            case MenuItem::Kind::Command: {
                QAction* action = target.addAction(Qs(item.text));
                action->setObjectName(QString::number(item.id));
                action->setData(item.id);
                // As on the platform's menus, only a checked item shows a mark.
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                action->setEnabled(item.enabled);
                break;
            }
        }
    }
}

// The command of that number as the menu offers it now: none when it is gone, greyed, or in a
// greyed submenu.
std::optional<MenuCommand> OfferedCommand(const std::vector<MenuItem>& items, int id) {
    for (const MenuItem& item : items) {
        if (!item.enabled) {
            continue;
        }
        if (item.kind == MenuItem::Kind::Submenu) {
            if (std::optional<MenuCommand> inside = OfferedCommand(item.items, id)) {
                return inside;
            }
        } else if (item.kind == MenuItem::Kind::Command && item.id == id) {
            return item.command;
        }
    }
    return std::nullopt;
}

// Run from the event loop rather than from inside the handler that saw the choice: a command
// may open a modal dialog or end the program.
void PostCommand(MenuCommands& commands, MenuCommand command, QObject* context) {
    QMetaObject::invokeMethod(
        context, [&commands, command] { commands.Run(command); }, Qt::QueuedConnection);
}

}  // namespace

void FillPopupMenu(QMenu& target, const Menu& menu) {
    // clear() deletes the menu's own actions, but a submenu is a child widget of the menu that
    // only its own action stands for.
    target.clear();
    qDeleteAll(target.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    target.setObjectName(QString::number(menu.Resource()));
    AddItems(target, menu.Items());
}

std::optional<MenuCommand> ExecPopupMenu(const Menu& menu, QPoint global, QWidget* owner) {
    QMenu popup(owner);
    FillPopupMenu(popup, menu);
    const QAction* chosen = popup.exec(global);
    if (chosen == nullptr || !chosen->data().isValid()) {
        return std::nullopt;
    }
    return menu.CommandOf(chosen->data().toInt());
}

void OpenPopupMenu(MenuCommands& commands, MenuOrigin origin, QPoint global, QWidget* owner) {
    const std::optional<MenuCommand> chosen =
        ExecPopupMenu(commands.Prepare(origin), global, owner);
    if (!chosen) {
        return;
    }
    PostCommand(commands, *chosen,
                owner != nullptr ? static_cast<QObject*>(owner) : QCoreApplication::instance());
}

void ServePopupMenu(QMenu& target, MenuCommands& commands, MenuOrigin origin) {
    FillPopupMenu(target, commands.Prepare(origin));
    QObject::connect(&target, &QMenu::aboutToShow, &target, [&target, &commands, origin] {
        FillPopupMenu(target, commands.Prepare(origin));
    });
    // A tray host may show the copy it read long before and never ask for a fresh one: what
    // runs is what the menu offers at the moment of the click, never a command it has greyed
    // or dropped since.
    QObject::connect(
        &target, &QMenu::triggered, &target, [&target, &commands, origin](const QAction* chosen) {
            if (!chosen->data().isValid()) {
                return;
            }
            if (const std::optional<MenuCommand> command =
                    OfferedCommand(commands.Prepare(origin).Items(), chosen->data().toInt())) {
                PostCommand(commands, *command, &target);
            }
        });
}

}  // namespace dialtally
