#include "ui/tray_icon.h"

#include <QCursor>

#include "platform/dialog_template.h"
#include "platform/qt_text.h"
#include "ui/icon_resources.h"

namespace dialtally {

QtTrayIcon::QtTrayIcon() {
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    // Queued: the icon goes away in answer, which must not happen inside its
                    // handler.
                    QMetaObject::invokeMethod(this, &QtTrayIcon::RestoreRequested,
                                              Qt::QueuedConnection);
                } else if (reason == QSystemTrayIcon::Context) {
                    emit MenuRequested(QCursor::pos());
                }
            });
}

bool QtTrayIcon::Available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::Add(IconKind kind) {
    icon_.setIcon(QIcon(ResourceImage(IconResource(kind))));
    icon_.setToolTip(QString());
    icon_.show();
}

void QtTrayIcon::SetTip(std::string_view tip) {
    icon_.setToolTip(Qs(tip));
}

void QtTrayIcon::Remove() {
    icon_.hide();
}

}  // namespace dialtally
