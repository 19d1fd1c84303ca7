#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <string>

namespace dialtally::nm {

inline constexpr char kService[] = "org.freedesktop.NetworkManager";
inline constexpr char kManagerPath[] = "/org/freedesktop/NetworkManager";
inline constexpr char kManagerInterface[] = "org.freedesktop.NetworkManager";
inline constexpr char kSettingsPath[] = "/org/freedesktop/NetworkManager/Settings";
inline constexpr char kSettingsInterface[] = "org.freedesktop.NetworkManager.Settings";
inline constexpr char kConnectionInterface[] = "org.freedesktop.NetworkManager.Settings.Connection";
inline constexpr char kActiveInterface[] = "org.freedesktop.NetworkManager.Connection.Active";
inline constexpr char kDeviceInterface[] = "org.freedesktop.NetworkManager.Device";
inline constexpr char kWiredInterface[] = "org.freedesktop.NetworkManager.Device.Wired";
inline constexpr char kAgentManagerPath[] = "/org/freedesktop/NetworkManager/AgentManager";
inline constexpr char kAgentManagerInterface[] = "org.freedesktop.NetworkManager.AgentManager";
inline constexpr char kAgentPath[] = "/org/freedesktop/NetworkManager/SecretAgent";
inline constexpr char kAgentInterface[] = "org.freedesktop.NetworkManager.SecretAgent";

// A connection's settings as NetworkManager hands them out: setting, property, value.
using SettingsMap = QMap<QString, QVariantMap>;

// Makes SettingsMap known to the bus marshalling; harmless to call more than once.
void RegisterBusTypes();

// NetworkManager answers at once, so a bus that keeps the user interface waiting longer than
// this is taken as not answering.
inline constexpr int kReplyTimeoutMs = 2000;

// A method call that waits for its answer, at most kReplyTimeoutMs; the reply or the error.
QDBusMessage Call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& args = {});

// One property, or nothing with `error` filled.
std::optional<QVariant> Property(const QDBusConnection& bus, const QString& service,
                                 const QString& path, const QString& interface, const QString& name,
                                 QString& error);

// An object path list ("ao") as a reply or a property carries it.
QList<QDBusObjectPath> ObjectPaths(const QVariant& value);

// A connection's settings (GetSettings), without its secrets; nothing when it is gone or not
// ours to see.
std::optional<SettingsMap> ConnectionSettings(const QDBusConnection& bus, const QString& path);

// Whether a connection's log-on password is the meter's to give (see PasswordFromMeter); false
// for a connection that logs on without one.
bool NeedsMeterPassword(const SettingsMap& settings);

// The network interface of a device's link: its IP interface (ppp0 on a modem), else its own;
// empty when the device does not say.
std::string DeviceInterface(const QDBusConnection& bus, const QString& device);

// The unique bus name of NetworkManager, the one peer whose questions are answered; nothing
// with `error` filled when no NetworkManager runs on the bus.
std::optional<QString> ManagerOwner(const QDBusConnection& bus, QString& error);

}  // namespace dialtally::nm

Q_DECLARE_METATYPE(dialtally::nm::SettingsMap)
