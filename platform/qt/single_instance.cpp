/*
 * Makes one process the user's meter and lets later starts hand it their request. Take tries for
 * an exclusive lock: while another process holds it, the request goes over the socket; once the
 * lock is won and no meter answers, Listen puts a new socket in place. Serve then ties the
 * listener to the event loop, and a connection passes from Accept through Read to Drop before
 * Requested is emitted. Take must have answered First before Serve has anything to do.
 */
#include "platform/qt/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/qt/qt_diagnostics.h"

namespace dialtally {

namespace {

using Clock = std::chrono::steady_clock;

// How long a start waits for a meter that holds the lock to answer: it takes the lock and
// listens a moment later, so only a stopped or hung meter takes this long.
constexpr auto kHandOverWait = std::chrono::seconds(5);
constexpr auto kHandOverRetry = std::chrono::milliseconds(10);
// Two seconds for each blocking step, not for the whole request: connect and send go by the send
// timeout, recv by the receive timeout.
constexpr timeval kAnswerWait{2, 0};
constexpr std::string_view kCloseWord = "-X\n";
constexpr std::string_view kRestoreWord = "RESTORE\n";
// Also the size of one read. The longer word, RESTORE with its newline, takes 8 of the 16 bytes.
constexpr std::size_t kLongestWord = 16;
// Connections of our own user that have not sent their line yet.
constexpr std::size_t kMostWaiting = 32;

const std::string kRefusalStart =
    "Dialtally does not start, because it cannot make sure that no other meter of yours runs. ";

bool MakeAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // One byte stays free for the terminating zero, which the cleared structure supplies: where
    // sun_path has 108 bytes, 107 characters still fit.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// The kernel supplies these credentials, so the answer does not rest on anything the peer sends.
bool PeerIsOurUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Hands the request to the meter listening at the path; false when none listens there.
bool SendRequest(const std::string& path, SingleInstance::Request request) {
    sockaddr_un address{};
    if (!MakeAddress(path, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // Neither a full queue nor a stopped meter may hang this start.
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &kAnswerWait, sizeof kAnswerWait);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &kAnswerWait, sizeof kAnswerWait);
    bool sent = false;
    // A listener of another user counts as no meter: it is sent nothing, and the answer stays
    // false.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        PeerIsOurUser(fd)) {
        const std::string_view word =
            request == SingleInstance::Request::Close ? kCloseWord : kRestoreWord;
        // Without MSG_NOSIGNAL, a peer that has already closed would end this start by SIGPIPE.
        sent =
            ::send(fd, word.data(), word.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(word.size());
        // The meter closes the connection once it has taken the request.
        char ignored = 0;
        // The result is not needed: once the word is sent, a timeout here still counts as handed
        // over.
        [[maybe_unused]] const ssize_t got = ::recv(fd, &ignored, 1, 0);
    }
    ::close(fd);
    return sent;
}

const char* NameOf(SingleInstance::Request request) {
    return request == SingleInstance::Request::Close ? "close" : "restore";
}

// The mode must come from lstat, or a link would be named as its target.
std::string KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISREG(mode)) {
        return "a file";
    }
    return "a special file";
}

}  // namespace

SingleInstance::SingleInstance(std::string directory) : directory_(std::move(directory)) {}

// A start that handed its request over has no listener here, so it leaves the running meter's
// socket in place.
SingleInstance::~SingleInstance() {
    while (!connections_.empty()) {
        Drop(connections_.begin()->first);
    }
    accepting_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
        // Still under the lock, so the socket is ours and no later meter's.
        ::unlink(SocketPath().c_str());
    }
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

std::string SingleInstance::SocketPath() const {
    return directory_ + "/DIZ30-" + std::to_string(::getuid());
}

std::string SingleInstance::LockPath() const {
    return SocketPath() + ".lock";
}

SingleInstance::Claim SingleInstance::Take(Request request) {
    if (std::string problem = PrepareRuntimeDirectory(directory_); !problem.empty()) {
        return Refuse(std::move(problem));
    }
    sockaddr_un address{};
    if (!MakeAddress(SocketPath(), address)) {
        return Refuse("The path " + SocketPath() +
                      " is too long for a socket. Set XDG_RUNTIME_DIR to a private directory "
                      "with a shorter path.");
    }
    // O_NOFOLLOW refuses a symbolic link in the file's place, and O_CLOEXEC keeps started programs
    // from holding the lock after the meter has ended.
    lock_ =
        ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat status {};
    if (lock_ < 0 || ::fstat(lock_, &status) != 0) {
        return Refuse("Its lock file " + LockPath() + " cannot be opened: " + std::strerror(errno) +
                      ". Remove what is in its place and start again.");
    }
    // Checked on the open descriptor, so the file inspected is the one that gets locked, even if
    // the name changes hands.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::getuid()) {
        return Refuse("Its lock file " + LockPath() +
                      " is not a file of yours. Remove it and start again.");
    }
    const auto deadline = Clock::now() + kHandOverWait;
    // The kernel frees the lock when its holder ends, even by a crash, so a lock file left on disk
    // keeps nobody out.
    while (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return Refuse("Its lock file " + LockPath() +
                          " cannot be locked: " + std::strerror(errno) + ".");
        }
        // Held: by the meter, or by a start that is about to listen.
        if (SendRequest(SocketPath(), request)) {
            return HandedOver(request);
        }
        // Looked at only after an attempt, so the request is tried at least once. An attempt can
        // itself block for seconds, so the total wait may pass the deadline.
        if (Clock::now() >= deadline) {
            return Refuse("Another Dialtally of yours holds " + LockPath() +
                          " but does not answer on " + SocketPath() +
                          ". End that program (it may be stopped or hung) and start again.");
        }
        std::this_thread::sleep_for(kHandOverRetry);
    }
    // A meter whose lock file was removed under it still listens: it stays the one meter.
    if (SendRequest(SocketPath(), request)) {
        return HandedOver(request);
    }
    return Listen();
}

SingleInstance::Claim SingleInstance::Listen() {
    const std::string path = SocketPath();
    struct stat status {};
    // lstat, so that a symbolic link is refused here even when it points to a socket.
    if (::lstat(path.c_str(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode)) {
            return Refuse(path + " is in the way of its socket: it is " +
                          KindOfFile(status.st_mode) + ". Remove it and start again.");
        }
        // A socket a dead meter left behind: nobody listens on it while we hold the lock.
        if (::unlink(path.c_str()) != 0) {
            return Refuse("The socket " + path +
                          " a meter left behind cannot be removed: " + std::strerror(errno) + ".");
        }
        qCDebug(lcInstance).noquote() << "removed the socket a stopped meter left:" << path.c_str();
    } else if (errno != ENOENT) {
        return Refuse("Its socket " + path + " cannot be checked: " + std::strerror(errno) + ".");
    }
    sockaddr_un address{};
    // The result needs no check: Take has already made an address from this same path.
    MakeAddress(path, address);
    // Accept loops until no connection is left; on a blocking listener that last call would stop
    // the event loop.
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0) {
        return Refuse("Its socket " + path + " cannot be made: " + std::strerror(errno) + ".");
    }
    qCDebug(lcInstance).noquote() << "this start is the meter, holding" << LockPath().c_str()
                                  << "and listening on" << path.c_str();
    return Claim::First;
}

SingleInstance::Claim SingleInstance::HandedOver(Request request) {
    qCDebug(lcInstance).noquote() << "the meter took this start's" << NameOf(request)
                                  << "request on" << SocketPath().c_str();
    return Claim::HandedOver;
}

// The callers have already put errno into their text, so the closes here cannot spoil it.
// Resetting the descriptors to -1 keeps the destructor from closing them again.
SingleInstance::Claim SingleInstance::Refuse(std::string reason) {
    refusal_ = kRefusalStart + reason;
    qCDebug(lcInstance).noquote() << "refused:" << reason.c_str();
    for (int* fd : {&listener_, &lock_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
    return Claim::Refused;
}

// Connections made since Listen wait in the kernel's queue until the notifier reports them. A
// second call, or one without a listener, does nothing.
void SingleInstance::Serve() {
    if (listener_ < 0 || accepting_) {
        return;
    }
    accepting_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(accepting_.get(), &QSocketNotifier::activated, this, &SingleInstance::Accept);
}

void SingleInstance::Accept() {
    for (;;) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            return;
        }
        if (!PeerIsOurUser(connection)) {
            qCDebug(lcInstance) << "closed a connection of another user";
            ::close(connection);
            continue;
        }
        // With 32 connections unfinished, the next is closed at once, so silent ones cannot use up
        // the descriptors.
        if (connections_.size() >= kMostWaiting) {
            qCDebug(lcInstance) << "closed a connection: too many are waiting";
            ::close(connection);
            continue;
        }
        auto* notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        // The descriptor is the key. Drop erases the entry along with the close, so a number used
        // again starts with empty text.
        connections_[connection] = {notifier, {}};
        connect(notifier, &QSocketNotifier::activated, this,
                [this, connection] { Read(connection); });
    }
}

void SingleInstance::Read(int connection) {
    const auto found = connections_.find(connection);
    if (found == connections_.end()) {
        return;
    }
    char chunk[kLongestWord];
    const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    // Zero means that the peer closed before its line was complete.
    if (got <= 0) {
        Drop(connection);
        return;
    }
    std::string& text = found->second.second;
    // A line may come in pieces: "REST" and then "ORE\n" make one word.
    text.append(chunk, static_cast<std::size_t>(got));
    const std::size_t end = text.find('\n');
    if (end == std::string::npos) {
        // No known word is this long. At most 16 bytes are kept between reads, so the text never
        // grows past 32.
        if (text.size() > kLongestWord) {
            Drop(connection);
        }
        return;
    }
    // A copy, because Drop erases the entry that text refers to. Whatever follows the newline is
    // ignored.
    const std::string word = text.substr(0, end + 1);
    // Closed first: the request may end the program.
    Drop(connection);
    if (word == kCloseWord || word == kRestoreWord) {
        const Request request = word == kCloseWord ? Request::Close : Request::Restore;
        qCDebug(lcInstance) << "a later start asks for" << NameOf(request);
        emit Requested(request);
    } else {
        qCDebug(lcInstance) << "ignored a connection that sent no known request";
    }
}

void SingleInstance::Drop(int connection) {
    const auto found = connections_.find(connection);
    if (found == connections_.end()) {
        return;
    }
    // Deleted later: this may run inside the notifier's own signal.
    QSocketNotifier* notifier = found->second.first;
    // Switched off before the close: until it is deleted, it must not watch a number the system
    // may already have given to another file.
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(connection);
    connections_.erase(found);
}

}  // namespace dialtally
