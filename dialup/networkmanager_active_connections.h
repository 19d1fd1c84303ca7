#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <map>
#include <string>

#include "dialup/connection_control.h"

namespace dialtally {

// NetworkManager's active connections, whoever started them: the meter, the desktop's network
// menu, nmcli. Read once at the first question, then kept current by NetworkManager's signals,
// so that the question asked at every tick costs no bus call.
class NetworkManagerActiveConnections final : public QObject {
    Q_OBJECT

  public:
    explicit NetworkManagerActiveConnections(QDBusConnection bus);

    // The link of the connection at `connectionPath` or with the id `id`: up while one of its
    // activations is activated, with that activation's interface.
    EntryLink Find(const QString& connectionPath, const QString& id);
    // A NetworkManager that ends or restarts has other activations; they are read afresh.
    void Forget();

  private slots:
    void OnManagerPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);
    void OnStateChanged(uint state, uint reason, const QDBusMessage& message);

  private:
    struct Active {
        QString connection;
        QString id;
        uint state = 0;
        QString device;
        std::string interfaceName;
    };

    void Follow(const QList<QDBusObjectPath>& paths);
    void Read(const QString& path);
    void Update(Active& active, uint state);

    QDBusConnection bus_;
    bool read_ = false;
    std::map<QString, Active> active_;
};

}  // namespace dialtally
