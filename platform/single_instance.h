#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace dialtally {

// One meter per user: the first start listens on a private local socket, a second start hands
// its request to the first and ends. Only processes of the same user are listened to.
class SingleInstance final : public QObject {
    Q_OBJECT
  public:
    enum class Request { Close, Restore };

    // The socket for this user, "DIZ30" and the user id in the runtime directory.
    static QString SocketPath();

    // Sends the request to a running first instance; false when none answers.
    static bool SendToRunning(Request request, const QString& socketPath = SocketPath());

    // Listens as the first instance, clearing a socket a dead instance left behind; false when
    // another instance is running or the socket cannot be made.
    bool Listen(const QString& socketPath = SocketPath());

  signals:
    void Requested(dialtally::SingleInstance::Request request);

  private:
    void Accept();
    QLocalServer server_;
};

}  // namespace dialtally
