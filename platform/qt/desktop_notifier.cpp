#include "platform/qt/desktop_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace dialtally {

namespace {

// A service that offers body markup would read "<" and "&" in a file's name as markup.
QString PlainBody(const std::string& body) {
    QString text = QString::fromStdString(body);
    text.replace('&', QStringLiteral("&amp;"))
        .replace('<', QStringLiteral("&lt;"))
        .replace('>', QStringLiteral("&gt;"));
    return text;
}

}  // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, Diagnostics& diagnostics)
    : bus_(bus), diagnostics_(diagnostics) {}

void DesktopNotifier::Notify(const std::string& summary, const std::string& body) {
    if (!bus_.isConnected()) {
        NoteUnsent(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // No replaced notice, no actions, the service's own time on screen.
    call << QStringLiteral("Dialtally") << 0U << QString::fromLatin1(kNotificationIcon)
         << QString::fromStdString(summary) << PlainBody(body) << QStringList() << QVariantMap()
         << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kNotifyTimeoutMs), &context_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_,
                     [this](QDBusPendingCallWatcher* answered) {
                         if (answered->isError()) {
                             NoteUnsent(answered->error().message());
                         }
                         answered->deleteLater();
                     });
}

void DesktopNotifier::NoteUnsent(const QString& why) {
    if (unsentNoted_) {
        return;
    }
    unsentNoted_ = true;
    diagnostics_.Write(DiagnosticTopic::Notify, ("no desktop notifications: " + why).toStdString());
}

}  // namespace dialtally
