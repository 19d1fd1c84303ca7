#pragma once

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "dialup/networkmanager_bus.h"
#include "tests/dialup/private_bus.h"

namespace dialtally::testing {

// python3-dbusmock's NetworkManager with the dial-up connections of networkmanager_dialup.py,
// on a private bus of its own.
class MockNetworkManager {
  public:
    explicit MockNetworkManager(const QString& parameters = "{}") {
        started_ = bus_.Running() && bus_.StartService(DBUSMOCK_PYTHON,
                                                       {"-m", "dbusmock", "--session", "--template",
                                                        NETWORKMANAGER_TEMPLATE, "-p", parameters},
                                                       nm::kService, bus_.Environment());
    }
    bool Started() const { return started_; }
    void Stop() { bus_.StopServices(); }
    QDBusConnection Bus(const QString& peer = "main") { return bus_.Connection(peer); }

    // The desktop's own secret agent, registered after whatever registered before.
    bool StartDesktopAgent() {
        return bus_.StartService(DBUSMOCK_PYTHON,
                                 {DIALUP_TEST_DIR "/networkmanager_desktop_agent.py"},
                                 "org.dialtally.test.DesktopAgent", bus_.Environment());
    }

    // A call to the mock's own control methods.
    QDBusMessage Control(const QString& method, const QVariantList& args = {}) {
        return nm::Call(bus_.Connection("control"), nm::kService, nm::kManagerPath,
                        "org.freedesktop.DBus.Mock", method, args);
    }
    void DeviceState(const QString& entry, uint state, uint reason = 0) {
        Control("SetCallDeviceState", {entry, state, reason});
    }
    void CallState(const QString& entry, uint state, uint reason = 0) {
        Control("SetCallState", {entry, state, reason});
    }
    // The connection activated by another program, the way nmcli does it.
    void ActivateElsewhere(const QString& entry) {
        const QDBusObjectPath connection =
            Control("ConnectionPath", {entry}).arguments().value(0).value<QDBusObjectPath>();
        const QDBusObjectPath none("/");
        nm::Call(bus_.Connection("nmcli"), nm::kService, nm::kManagerPath, nm::kManagerInterface,
                 "ActivateConnection",
                 {QVariant::fromValue(connection), QVariant::fromValue(none),
                  QVariant::fromValue(none)});
    }
    QStringList Active() {
        return Control("ActiveConnectionIds").arguments().value(0).toStringList();
    }
    // What the agents handed NetworkManager for the connection, with "agent" naming the one
    // that did; or the "error" of the last one asked.
    std::map<std::string, std::string> SecretsReceived(const QString& entry) {
        const QDBusMessage reply = Control("ReceivedSecrets", {entry});
        const auto received =
            qdbus_cast<QMap<QString, QString>>(reply.arguments().value(0).value<QDBusArgument>());
        std::map<std::string, std::string> texts;
        for (auto item = received.cbegin(); item != received.cend(); ++item) {
            texts.emplace(item.key().toStdString(), item.value().toStdString());
        }
        return texts;
    }

  private:
    PrivateBus bus_;
    bool started_ = false;
};

#define REQUIRE_MOCK(rig)                                                  \
    if (!(rig).mock.Started()) {                                           \
        GTEST_SKIP() << "dbus-daemon or python3-dbusmock could not start"; \
    }

}  // namespace dialtally::testing
