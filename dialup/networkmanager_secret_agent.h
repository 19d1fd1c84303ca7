#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>

#include "dialup/networkmanager_bus.h"

namespace dialtally {

// Hands NetworkManager the password of a connection while we dial it, so that the password
// goes from the keyring to NetworkManager without a file or a command line between. It answers
// NetworkManager alone, only for the connections offered to it, and only with the log-on
// password of their gsm, cdma or pppoe setting; every other secret (a SIM PIN, a VPN's) it
// declines, so that NetworkManager asks the desktop's own agent.
class NetworkManagerSecretAgent final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.SecretAgent")

  public:
    explicit NetworkManagerSecretAgent(QDBusConnection bus) : bus_(std::move(bus)) {}
    ~NetworkManagerSecretAgent() override;
    NetworkManagerSecretAgent(const NetworkManagerSecretAgent&) = delete;
    NetworkManagerSecretAgent& operator=(const NetworkManagerSecretAgent&) = delete;

    // Makes itself known to NetworkManager, once; false with `error` filled when it could not.
    bool Register(QString& error);
    void Offer(const QString& connectionPath, const QString& password);
    void Withdraw(const QString& connectionPath);

    // The slots name the settings type in full: QtDBus finds a slot's types by their names.
  public slots:
    Q_SCRIPTABLE dialtally::nm::SettingsMap GetSecrets(const dialtally::nm::SettingsMap& connection,
                                                       const QDBusObjectPath& connectionPath,
                                                       const QString& settingName,
                                                       const QStringList& hints, uint flags);
    // Answers go out at once, so there is nothing to cancel.
    Q_SCRIPTABLE void CancelGetSecrets(const QDBusObjectPath& connectionPath,
                                       const QString& settingName);
    // The keyring is ours to keep: NetworkManager is not asked to store anything here.
    Q_SCRIPTABLE void SaveSecrets(const dialtally::nm::SettingsMap& connection,
                                  const QDBusObjectPath& connectionPath);
    Q_SCRIPTABLE void DeleteSecrets(const dialtally::nm::SettingsMap& connection,
                                    const QDBusObjectPath& connectionPath);

  private:
    bool FromManager();

    QDBusConnection bus_;
    bool registered_ = false;
    std::map<QString, QString> offered_;
};

}  // namespace dialtally
