#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialup/networkmanager_active_connections.h"
#include "dialup/networkmanager_bus.h"
#include "dialup/networkmanager_secret_agent.h"
#include "dialup/remote_access.h"

namespace dialtally {

namespace nm {
// A connection that dials, as the entry list read it.
struct DialUpConnection {
    QString path;
    std::string name;
    SettingsMap settings;
};
}  // namespace nm

// Dial-up networking through NetworkManager: the entries are its connections that dial (see
// nm::IsDialUpConnection), a call activates one, its steps come from the device's and the
// active connection's state changes, and hanging up deactivates it. The password of a call goes
// to NetworkManager through our secret agent; without one the connection's own stored secrets
// serve.
class NetworkManagerRemoteAccess final : public QObject, public RemoteAccess {
    Q_OBJECT

  public:
    // `bus` is the system bus in the program, a private one in tests.
    explicit NetworkManagerRemoteAccess(QDBusConnection bus);

    RasResult<EntryCount> ListEntries(std::span<EntryName> records) override;
    RasResult<ConnectionHandle> Dial(const DialParams& params, QObject* receiver) override;
    RasResult<ConnectionStatus> GetConnectStatus(ConnectionHandle handle) override;
    // NetworkManager winds the connection down on its own; the handle is gone at once.
    DialError HangUp(ConnectionHandle handle) override;
    // Up while NetworkManager has the entry's connection activated, whoever activated it.
    EntryLink EntryConnection(const std::string& entry) override;
    // Decided from the connection's own settings: only a log-on password that nobody keeps and
    // that is required is the meter's to give (nm::PasswordFromMeter); a connection without a
    // login setting (gsm, cdma, pppoe) logs on without one. An entry NetworkManager does not
    // list, or a NetworkManager that does not answer, needs them.
    bool NeedsCredentials(const std::string& entry) override;
    // Adds what NetworkManager said where it refused or could not be reached.
    bool ErrorString(DialError error, std::string& text) const override;

    // Whether NetworkManager answers on `bus` and lists a connection that dials.
    static bool OffersDialUp(const QDBusConnection& bus);

  private slots:
    void OnActiveStateChanged(uint state, uint reason, const QDBusMessage& message);
    void OnDeviceStateChanged(uint newState, uint oldState, uint reason,
                              const QDBusMessage& message);
    // A NetworkManager that ends or restarts says nothing more of the calls it had.
    void OnManagerGone();

  private:
    struct Call {
        DialCall dial;
        QString connection;
        QString active;
        QString device;
        DialState lastStep = DialState::None;
        bool ended = false;
    };

    // The connections that dial, noting each entry's path; nothing with `error` filled when
    // NetworkManager does not answer.
    std::optional<std::vector<nm::DialUpConnection>> Listed(QString& error);
    Call* FindCall(QString Call::*member, const QString& path);
    void Step(Call& call, DialState state);
    // `reason` is NetworkManager's, for the text of a device error.
    void End(Call& call, DialError error, uint32_t reason);
    std::string LinkSpeed(const QString& device) const;

    QDBusConnection bus_;
    NetworkManagerSecretAgent agent_;
    NetworkManagerActiveConnections activeConnections_;
    QDBusServiceWatcher managerWatch_;
    std::map<ConnectionHandle, Call> calls_;
    ConnectionHandle nextHandle_ = 1;
    std::string lastDetail_;
    std::map<std::string, QString> entryPaths_;
};

}  // namespace dialtally
