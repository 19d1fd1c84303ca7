#include "dialup/networkmanager_bus.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "dialup/networkmanager_states.h"

namespace dialtally::nm {

void RegisterBusTypes() {
    qRegisterMetaType<SettingsMap>("dialtally::nm::SettingsMap");
    qDBusRegisterMetaType<SettingsMap>();
}

QDBusMessage Call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& args) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, kReplyTimeoutMs);
}

std::optional<QVariant> Property(const QDBusConnection& bus, const QString& service,
                                 const QString& path, const QString& interface, const QString& name,
                                 QString& error) {
    const QDBusMessage reply =
        Call(bus, service, path, "org.freedesktop.DBus.Properties", "Get", {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = reply.errorMessage();
        return std::nullopt;
    }
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QList<QDBusObjectPath> ObjectPaths(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
    }
    return value.value<QList<QDBusObjectPath>>();
}

std::optional<SettingsMap> ConnectionSettings(const QDBusConnection& bus, const QString& path) {
    const QDBusMessage reply = Call(bus, kService, path, kConnectionInterface, "GetSettings");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return qdbus_cast<SettingsMap>(reply.arguments().constFirst().value<QDBusArgument>());
}

bool NeedsMeterPassword(const SettingsMap& settings) {
    for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting) {
        if (IsLoginSetting(setting.key().toStdString()) &&
            PasswordFromMeter(setting.value().value("password-flags").toUInt())) {
            return true;
        }
    }
    return false;
}

std::string DeviceInterface(const QDBusConnection& bus, const QString& device) {
    QString error;
    for (const char* name : {"IpInterface", "Interface"}) {
        const auto value = Property(bus, kService, device, kDeviceInterface, name, error);
        if (value && !value->toString().isEmpty()) {
            return value->toString().toStdString();
        }
    }
    return {};
}

std::optional<QString> ManagerOwner(const QDBusConnection& bus, QString& error) {
    if (!bus.isConnected()) {
        error = bus.lastError().message();
        if (error.isEmpty()) {
            error = "there is no bus to reach it on";
        }
        return std::nullopt;
    }
    const QDBusMessage reply = Call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "GetNameOwner", {QString(kService)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = "it does not run";
        return std::nullopt;
    }
    return reply.arguments().constFirst().toString();
}

}  // namespace dialtally::nm
