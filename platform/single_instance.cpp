#include "platform/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QLocalSocket>

namespace dialtally {

namespace {

constexpr int kWaitMs = 2000;
const QByteArray kCloseWord = "-X\n";
const QByteArray kRestoreWord = "RESTORE\n";

bool PeerIsSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

QString SingleInstance::SocketPath() {
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists()) {
        // Without a runtime directory, a private one of our own in /tmp.
        dir = QStringLiteral("/tmp/dialtally-%1").arg(getuid());
        ::mkdir(QFile::encodeName(dir).constData(), 0700);
    }
    return dir + QStringLiteral("/DIZ30-%1").arg(getuid());
}

bool SingleInstance::SendToRunning(Request request, const QString& socketPath) {
    // Plain sockets: a second start needs no display and no application object for this.
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const QByteArray& word = request == Request::Close ? kCloseWord : kRestoreWord;
        sent = ::write(fd, word.constData(), static_cast<size_t>(word.size())) == word.size();
        // The first instance closes the connection once it has taken the request.
        timeval wait{kWaitMs / 1000, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char ignored = 0;
        [[maybe_unused]] const ssize_t got = ::read(fd, &ignored, 1);
    }
    ::close(fd);
    return sent;
}

bool SingleInstance::Listen(const QString& socketPath) {
    // Asked first, because making the socket replaces whatever file has its name.
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (probe.waitForConnected(kWaitMs)) {
        return false;
    }
    // Nobody answers: at most a socket a dead instance left behind.
    QLocalServer::removeServer(socketPath);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath)) {
        return false;
    }
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            const QByteArray word = socket->readLine();
            socket->disconnectFromServer();
            if (word == kCloseWord) {
                emit Requested(Request::Close);
            } else if (word == kRestoreWord) {
                emit Requested(Request::Restore);
            }
        });
    }
}

}  // namespace dialtally
