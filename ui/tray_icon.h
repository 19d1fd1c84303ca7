#pragma once

#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>
#include <memory>

#include "presenter/minimized_surfaces.h"

namespace dialtally {

// The notification-area icon as the presenter sees it. Its clicks come out as requests.
class QtTrayIcon final : public QObject, public TraySurface {
    Q_OBJECT
  public:
    // Whether the icon is in the notification area now.
    bool Shown() const { return icon_ != nullptr && icon_->isVisible(); }

    // TraySurface
    bool Available() const override;
    void Add(IconKind kind) override;
    void SetTip(std::string_view tip) override;
    void Remove() override;

  signals:
    void RestoreRequested();
    // Menu 4001 of the tray icon, at the mouse cursor.
    void MenuRequested(QPoint globalPosition);

  private:
    // Made at the first minimize to the tray: the platform's icon talks to the desktop's
    // notification area from the moment it exists, and most runs never use it.
    QSystemTrayIcon& Icon();

    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace dialtally
