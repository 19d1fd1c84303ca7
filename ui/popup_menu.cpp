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

}  // namespace

std::optional<MenuCommand> ExecPopupMenu(const Menu& menu, QPoint global, QWidget* owner) {
    QMenu popup(owner);
    popup.setObjectName(QString::number(menu.Resource()));
    AddItems(popup, menu.Items());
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
    // Run from the event loop rather than from inside the mouse handler that opened the menu:
    // a command may open a modal dialog or end the program.
    QObject* context =
        owner != nullptr ? static_cast<QObject*>(owner) : QCoreApplication::instance();
    QMetaObject::invokeMethod(
        context, [&commands, command = *chosen] { commands.Run(command); }, Qt::QueuedConnection);
}

}  // namespace dialtally
