#pragma once

#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>

#include "ui/minimized_surfaces.h"

namespace dialtally {

// The notification-area icon as the presenter sees it. Its clicks come out as requests.
class QtTrayIcon final : public QObject, public TraySurface {
    Q_OBJECT
  public:
    QtTrayIcon();

    const QSystemTrayIcon& Icon() const { return icon_; }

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
    QSystemTrayIcon icon_;
};

}  // namespace dialtally
