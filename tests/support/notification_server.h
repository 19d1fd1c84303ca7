#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantList>
#include <ostream>
#include <string>
#include <vector>

#include "tests/dialup/private_bus.h"

namespace dialtally::testing {

// python3-dbusmock's notification daemon on a private bus of its own, and the notices it was
// sent. Its executable defines DBUSMOCK_PYTHON.
class NotificationServer {
  public:
    struct Received {
        std::string appName;
        std::string icon;
        std::string summary;
        std::string body;
        bool operator==(const Received&) const = default;
        friend void PrintTo(const Received& notice, std::ostream* out) {
            *out << notice.appName << " [" << notice.icon << "] " << notice.summary << ": "
                 << notice.body;
        }
    };

    NotificationServer() {
        started_ = bus_.Running() && bus_.StartService(DBUSMOCK_PYTHON,
                                                       {"-m", "dbusmock", "--session", "--template",
                                                        "notification_daemon"},
                                                       kService, bus_.Environment());
    }
    bool Started() const { return started_; }
    void Stop() { bus_.StopServices(); }
    // The meter's connection to the bus.
    QDBusConnection Bus() { return bus_.Connection("meter"); }

    // Every Notify call so far, in order.
    std::vector<Received> Notices() {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            kService, kPath, "org.freedesktop.DBus.Mock", "GetMethodCalls");
        ask << QStringLiteral("Notify");
        const QDBusMessage reply = bus_.Connection("control").call(ask);
        std::vector<Received> notices;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return notices;
        }
        const auto calls = reply.arguments().value(0).value<QDBusArgument>();
        calls.beginArray();
        while (!calls.atEnd()) {
            qulonglong at = 0;
            QVariantList args;
            calls.beginStructure();
            calls >> at >> args;
            calls.endStructure();
            notices.push_back(
                {args.value(0).toString().toStdString(), args.value(2).toString().toStdString(),
                 args.value(3).toString().toStdString(), args.value(4).toString().toStdString()});
        }
        calls.endArray();
        return notices;
    }

  private:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";

    PrivateBus bus_;
    bool started_ = false;
};

}  // namespace dialtally::testing
