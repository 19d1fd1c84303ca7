#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

#include "presenter/minimized_surfaces.h"

namespace dialtally {

// The notification-area icon as the presenter sees it. A click comes out as a request; its
// menu is Qt's to show, in the X tray's panel as a popup of this program, on a
// StatusNotifierItem tray as the D-Bus menu the host draws.
class QtTrayIcon final : public QObject, public TraySurface {
    Q_OBJECT
  public:
    // Whether the icon is in the notification area now.
    bool Shown() const { return icon_ != nullptr && icon_->isVisible(); }
    // Menu 4001 of the icon; whoever fills it keeps it current (ServePopupMenu).
    QMenu& PopupMenu() { return menu_; }

    // TraySurface
    bool Available() const override;
    void Add(IconKind kind) override;
    void SetTip(std::string_view tip) override;
    void Remove() override;

  signals:
    void RestoreRequested();

  private:
    // Made at the first minimize to the tray: the platform's icon talks to the desktop's
    // notification area from the moment it exists, and most runs never use it.
    QSystemTrayIcon& Icon();

    // Before the icon, which refers to it until its end.
    QMenu menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace dialtally
