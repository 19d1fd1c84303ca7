#include "ui/tray_icon.h"

#include <QCursor>

#include "platform/qt/dialog_template.h"
#include "platform/qt/qt_text.h"
#include "ui/icon_resources.h"

namespace dialtally {

QSystemTrayIcon& QtTrayIcon::Icon() {
    if (icon_) {
        return *icon_;
    }
    icon_ = std::make_unique<QSystemTrayIcon>();
    // Set before the icon shows: a StatusNotifierItem exports a menu only when it has one
    // then, and the X tray opens it at a right click.
    icon_->setContextMenu(&menu_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    // Queued: the icon goes away in answer, which must not happen inside its
                    // handler.
                    QMetaObject::invokeMethod(this, &QtTrayIcon::RestoreRequested,
                                              Qt::QueuedConnection);
                } else if (reason == QSystemTrayIcon::Context && !menu_.isVisible()) {
                    // The X tray has opened the menu by now; a StatusNotifierItem host that
                    // asks the item to show its menu rather than drawing the exported one
                    // gets it here.
                    menu_.popup(QCursor::pos());
                }
            });
    return *icon_;
}

bool QtTrayIcon::Available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::Add(IconKind kind) {
    QSystemTrayIcon& icon = Icon();
    icon.setIcon(QIcon(ResourceImage(IconResource(kind))));
    icon.setToolTip(QString());
    icon.show();
}

void QtTrayIcon::SetTip(std::string_view tip) {
    Icon().setToolTip(Qs(tip));
}

void QtTrayIcon::Remove() {
    if (icon_) {
        icon_->hide();
    }
}

}  // namespace dialtally
