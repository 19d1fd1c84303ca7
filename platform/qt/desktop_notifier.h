#pragma once

#include <QDBusConnection>
#include <QObject>

#include "platform/diagnostics.h"
#include "platform/notifier.h"

namespace dialtally {

// The installed icon's name, which the notifications show.
inline constexpr const char* kNotificationIcon = "org.dialtally.Dialtally";

// How long a notice may wait for the service's answer; the event loop never waits for it.
inline constexpr int kNotifyTimeoutMs = 5000;

// Notices through org.freedesktop.Notifications on `bus`. Each call is sent without waiting;
// a bus or a service that is not there, or one that does not answer in time, loses that notice,
// and the diagnostic log says so once.
class DesktopNotifier final : public Notifier {
  public:
    DesktopNotifier(const QDBusConnection& bus, Diagnostics& diagnostics);

    void Notify(const std::string& summary, const std::string& body) override;

  private:
    void NoteUnsent(const QString& why);

    QDBusConnection bus_;
    Diagnostics& diagnostics_;
    // The answers' watchers go with it.
    QObject context_;
    bool unsentNoted_ = false;
};

}  // namespace dialtally
