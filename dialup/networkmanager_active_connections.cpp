#include "dialup/networkmanager_active_connections.h"

#include <QDBusArgument>
#include <QSet>

#include "dialup/networkmanager_bus.h"
#include "dialup/networkmanager_states.h"

namespace dialtally {

NetworkManagerActiveConnections::NetworkManagerActiveConnections(QDBusConnection bus)
    : bus_(std::move(bus)) {
    // QtDBus names slots only by their signature.
    bus_.connect(nm::kService, nm::kManagerPath, "org.freedesktop.DBus.Properties",
                 "PropertiesChanged", this,
                 SLOT(OnManagerPropertiesChanged(QString, QVariantMap, QStringList)));
    bus_.connect(nm::kService, QString(), nm::kActiveInterface, "StateChanged", this,
                 SLOT(OnStateChanged(uint, uint, QDBusMessage)));
}

EntryLink NetworkManagerActiveConnections::Find(const QString& connectionPath, const QString& id) {
    if (!read_) {
        // Once, whether NetworkManager answers or not: from then on its signals tell.
        read_ = true;
        QString error;
        if (const auto paths = nm::Property(bus_, nm::kService, nm::kManagerPath,
                                            nm::kManagerInterface, "ActiveConnections", error)) {
            Follow(nm::ObjectPaths(*paths));
        }
    }
    for (const auto& [path, active] : active_) {
        const bool entry =
            (!connectionPath.isEmpty() && active.connection == connectionPath) || active.id == id;
        if (entry && active.state == nm::kActiveActivated) {
            return {true, active.interfaceName};
        }
    }
    return {};
}

void NetworkManagerActiveConnections::Forget() {
    read_ = false;
    active_.clear();
}

void NetworkManagerActiveConnections::OnManagerPropertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& /*invalidated*/) {
    const auto paths = changed.constFind("ActiveConnections");
    if (!read_ || interface != nm::kManagerInterface || paths == changed.constEnd()) {
        return;
    }
    Follow(nm::ObjectPaths(*paths));
}

void NetworkManagerActiveConnections::OnStateChanged(uint state, uint /*reason*/,
                                                     const QDBusMessage& message) {
    const auto found = active_.find(message.path());
    if (found != active_.end()) {
        Update(found->second, state);
    }
}

void NetworkManagerActiveConnections::Follow(const QList<QDBusObjectPath>& paths) {
    QSet<QString> listed;
    for (const QDBusObjectPath& path : paths) {
        listed.insert(path.path());
        if (!active_.contains(path.path())) {
            Read(path.path());
        }
    }
    std::erase_if(active_, [&](const auto& entry) { return !listed.contains(entry.first); });
}

void NetworkManagerActiveConnections::Read(const QString& path) {
    const QDBusMessage reply = nm::Call(bus_, nm::kService, path, "org.freedesktop.DBus.Properties",
                                        "GetAll", {QString(nm::kActiveInterface)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;  // gone already
    }
    const auto properties =
        qdbus_cast<QVariantMap>(reply.arguments().constFirst().value<QDBusArgument>());
    Active active;
    active.connection = properties.value("Connection").value<QDBusObjectPath>().path();
    active.id = properties.value("Id").toString();
    const QList<QDBusObjectPath> devices = nm::ObjectPaths(properties.value("Devices"));
    if (!devices.isEmpty()) {
        active.device = devices.constFirst().path();
    }
    Update(active_.emplace(path, std::move(active)).first->second,
           properties.value("State").toUInt());
}

void NetworkManagerActiveConnections::Update(Active& active, uint state) {
    // The interface is asked once, as the link comes up: it does not change while it stays.
    if (state == nm::kActiveActivated && active.state != state) {
        active.interfaceName = nm::DeviceInterface(bus_, active.device);
    }
    active.state = state;
}

}  // namespace dialtally
