#include "dialup/networkmanager_secret_agent.h"

#include <QDBusMessage>

#include "dialup/networkmanager_states.h"

namespace dialtally {

namespace {
constexpr char kAgentIdentifier[] = "dialtally.meter";
constexpr char kNoSecretsError[] = "org.freedesktop.NetworkManager.SecretAgent.NoSecrets";
constexpr char kDeniedError[] = "org.freedesktop.NetworkManager.SecretAgent.PermissionDenied";
// NetworkManager's request for other secrets than the ones it had, after they failed.
constexpr uint kRequestNew = 0x2;
constexpr char kPassword[] = "password";

// The dial password is the log-on's "password" and nothing else: not a SIM PIN, not a VPN's
// secret, not a Wi-Fi key. Hints name the secrets wanted; none means whatever the setting lacks.
bool AsksForThePassword(const QString& settingName, const QStringList& hints) {
    return nm::IsLoginSetting(settingName.toStdString()) &&
           (hints.isEmpty() || hints.contains(kPassword));
}
}  // namespace

NetworkManagerSecretAgent::~NetworkManagerSecretAgent() {
    if (registered_) {
        bus_.call(QDBusMessage::createMethodCall(nm::kService, nm::kAgentManagerPath,
                                                 nm::kAgentManagerInterface, "Unregister"),
                  QDBus::NoBlock);
        bus_.unregisterObject(nm::kAgentPath);
    }
}

bool NetworkManagerSecretAgent::Register(QString& error) {
    if (registered_) {
        return true;
    }
    nm::RegisterBusTypes();
    if (!bus_.registerObject(nm::kAgentPath, this, QDBusConnection::ExportScriptableSlots)) {
        error = bus_.lastError().message();
        return false;
    }
    const QDBusMessage reply =
        nm::Call(bus_, nm::kService, nm::kAgentManagerPath, nm::kAgentManagerInterface, "Register",
                 {QString(kAgentIdentifier)});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        error = reply.errorMessage();
        bus_.unregisterObject(nm::kAgentPath);
        return false;
    }
    registered_ = true;
    return true;
}

void NetworkManagerSecretAgent::Offer(const QString& connectionPath, const QString& password) {
    offered_[connectionPath] = password;
}

void NetworkManagerSecretAgent::Withdraw(const QString& connectionPath) {
    offered_.erase(connectionPath);
}

bool NetworkManagerSecretAgent::FromManager() {
    QString error;
    const auto owner = nm::ManagerOwner(bus_, error);
    return owner && message().service() == *owner;
}

nm::SettingsMap NetworkManagerSecretAgent::GetSecrets(const nm::SettingsMap& /*connection*/,
                                                      const QDBusObjectPath& connectionPath,
                                                      const QString& settingName,
                                                      const QStringList& hints, uint flags) {
    // Anyone on the bus may call an agent; the password is for NetworkManager only.
    if (!FromManager()) {
        sendErrorReply(kDeniedError, "Only NetworkManager is answered.");
        return {};
    }
    const auto offered = offered_.find(connectionPath.path());
    // Declined, NetworkManager asks the next agent: the desktop's keeps what the meter does not.
    // The password we have was just refused; handing it over again would only loop. The
    // connect dialog asks the user instead.
    if (offered == offered_.end() || (flags & kRequestNew) != 0 ||
        !AsksForThePassword(settingName, hints)) {
        sendErrorReply(kNoSecretsError, "The meter holds no such secret for this connection.");
        return {};
    }
    return {{settingName, QVariantMap{{kPassword, offered->second}}}};
}

void NetworkManagerSecretAgent::CancelGetSecrets(const QDBusObjectPath& /*connectionPath*/,
                                                 const QString& /*settingName*/) {}

void NetworkManagerSecretAgent::SaveSecrets(const nm::SettingsMap& /*connection*/,
                                            const QDBusObjectPath& /*connectionPath*/) {}

void NetworkManagerSecretAgent::DeleteSecrets(const nm::SettingsMap& /*connection*/,
                                              const QDBusObjectPath& /*connectionPath*/) {}

}  // namespace dialtally
