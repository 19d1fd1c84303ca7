/*
 * Checks that one start per runtime directory becomes the meter, while later ones hand it their
 * request or are refused. Take claims the directory, Serve then lets the meter answer later starts
 * from the Qt event loop, and Requested reports what they asked. The meter lives in the test's own
 * thread, so a test that waits on a later start must keep processing events meanwhile. The refusal
 * cases prepare a bad directory, path or lock first, then look at the claim, the refusal text and
 * what is on disk. The last test covers writes to a closed socket while TerminationSignals is
 * alive.
 */
#include "platform/qt/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <future>

#include "platform/qt/termination_signals.h"

namespace dialtally {
namespace {

using Claim = SingleInstance::Claim;
using Request = SingleInstance::Request;

// A private runtime directory of the test's own, as the desktop makes one per user.
class RuntimeDir {
  public:
    std::string Path() const { return dir_.path().toStdString(); }
    std::string Child(const char* name) const { return Path() + "/" + name; }

  private:
    // Removed with its contents when destroyed. Tests declare it before the SingleInstance, so
    // that the instance is destroyed first, while its directory still exists.
    QTemporaryDir dir_;
};

// Takes the rule from another thread, since the meter answers in this thread's event loop.
Claim TakeWhileServing(const std::string& directory, Request request) {
    // The explicit launch::async matters: a deferred task would never report ready, and the loop
    // below would not end.
    auto claim = std::async(std::launch::async, [&] {
        SingleInstance later(directory);
        return later.Take(request);
    });
    // Calling get() at once would block the thread that has to answer. Instead each round waits at
    // most 10 ms and then lets the meter handle its events.
    while (claim.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return claim.get();
}

// The path must fit in sun_path with its ending zero, as strncpy cuts a longer one. The struct
// starts zeroed and the last byte is never written, so the result is terminated.
sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

TEST(SingleInstance, TheFirstStartIsTheMeterAndLaterOnesHandOverTheirRequests) {
    RuntimeDir dir;
    SingleInstance first(dir.Path());
    ASSERT_EQ(first.Take(Request::Restore), Claim::First) << first.Refusal();
    first.Serve();
    std::vector<Request> received;
    QObject::connect(&first, &SingleInstance::Requested, [&](Request r) { received.push_back(r); });

    EXPECT_EQ(TakeWhileServing(dir.Path(), Request::Restore), Claim::HandedOver);
    EXPECT_EQ(TakeWhileServing(dir.Path(), Request::Close), Claim::HandedOver);
    // Events go on being processed for up to 5 seconds, in case a later start has its answer
    // before the signal for it is emitted here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received, (std::vector<Request>{Request::Restore, Request::Close}));
}

TEST(SingleInstance, TheMeterRemovesItsSocketAtTheEndAndTheNextStartIsTheMeter) {
    RuntimeDir dir;
    auto first = std::make_unique<SingleInstance>(dir.Path());
    ASSERT_EQ(first->Take(Request::Restore), Claim::First);
    // The path is copied now, since the object that knows it is gone after the reset.
    const std::string socket = first->SocketPath();
    first.reset();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(socket)));
    SingleInstance next(dir.Path());
    EXPECT_EQ(next.Take(Request::Restore), Claim::First) << next.Refusal();
}

TEST(SingleInstance, ASocketLeftByADeadMeterIsReplaced) {
    RuntimeDir dir;
    SingleInstance instance(dir.Path());
    // A socket file that nobody listens on any more.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(instance.SocketPath());
    // bind creates the file and closing the descriptor does not remove it, so a path remains at
    // which a connect is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    EXPECT_EQ(instance.Take(Request::Restore), Claim::First) << instance.Refusal();
}

// Whatever stands at the socket or lock path stays there, and no meter runs.
TEST(SingleInstance, AnObstacleAtTheSocketOrLockPathIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        bool atLock;
        // Puts the obstacle at path. dir is the runtime directory, for an obstacle that needs a
        // second name in it.
        void (*make)(const std::string& path, const std::string& dir);
    };
    const Case cases[] = {
        {"a directory at the socket", false,
         [](const std::string& path, const std::string&) { ::mkdir(path.c_str(), 0700); }},
        {"a file at the socket", false,
         [](const std::string& path, const std::string&) {
             ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0600));
         }},
        {"a symbolic link at the socket", false,
         [](const std::string& path, const std::string& dir) {
             // The target is never created, so a check that follows the link finds nothing. The
             // obstacle shows only when the link itself is examined, as lstat does below.
             EXPECT_EQ(::symlink((dir + "/elsewhere").c_str(), path.c_str()), 0);
         }},
        {"a directory at the lock", true,
         [](const std::string& path, const std::string&) { ::mkdir(path.c_str(), 0700); }},
        {"a named pipe at the lock", true,
         [](const std::string& path, const std::string&) { ::mkfifo(path.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuntimeDir dir;
        SingleInstance instance(dir.Path());
        const std::string path = c.atLock ? instance.LockPath() : instance.SocketPath();
        c.make(path, dir.Path());
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);

        EXPECT_EQ(instance.Take(Request::Restore), Claim::Refused);
        EXPECT_NE(instance.Refusal().find(path), std::string::npos) << instance.Refusal();
        EXPECT_NE(instance.Refusal().find("Remove"), std::string::npos) << instance.Refusal();
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        // The same inode means the object was not swapped for another, and st_mode covers its type
        // as well as its permissions.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

// A runtime directory that is not private to us is never used: another user could take the
// requests or stop the meter from starting.
TEST(SingleInstance, ARuntimeDirectoryThatIsNotOursIsRefused) {
    struct Case {
        const char* what;
        const char* says;
        bool needsRoot;
        // Returns the path to hand to SingleInstance, which for the link case is not the directory
        // that was made.
        std::string (*make)(const std::string& base);
    };
    const Case cases[] = {
        {"open to others", "mode 0755", false,
         [](const std::string& base) {
             // chmod sets the mode because the umask takes bits away from mkdir's: under 077,
             // asking mkdir for 0755 would give 0700.
             const std::string dir = base + "/open";
             ::mkdir(dir.c_str(), 0700);
             ::chmod(dir.c_str(), 0755);
             return dir;
         }},
        {"a symbolic link to a private directory", "symbolic link", false,
         [](const std::string& base) {
             const std::string dir = base + "/private";
             ::mkdir(dir.c_str(), 0700);
             // The target is private in itself, so the link is the only ground for a refusal.
             EXPECT_EQ(::symlink(dir.c_str(), (base + "/link").c_str()), 0);
             return base + "/link";
         }},
        {"a file", "not a directory", false,
         [](const std::string& base) {
             const std::string file = base + "/file";
             ::close(::open(file.c_str(), O_CREAT | O_WRONLY, 0600));
             return file;
         }},
        {"another user's", "another user (uid 65534)", true,
         [](const std::string& base) {
             const std::string dir = base + "/theirs";
             ::mkdir(dir.c_str(), 0700);
             // The uid must match the one in the expected text. Giving a directory away needs
             // root, hence needsRoot.
             [[maybe_unused]] const int changed = ::chown(dir.c_str(), 65534, 65534);
             return dir;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Passes over this case alone; GTEST_SKIP would leave the whole test.
        if (c.needsRoot && ::getuid() != 0) {
            continue;
        }
        RuntimeDir base;
        const std::string dir = c.make(base.Path());
        SingleInstance instance(dir);
        EXPECT_EQ(instance.Take(Request::Restore), Claim::Refused);
        EXPECT_NE(instance.Refusal().find(dir), std::string::npos) << instance.Refusal();
        EXPECT_NE(instance.Refusal().find(c.says), std::string::npos) << instance.Refusal();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(instance.LockPath())));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(instance.SocketPath())));
    }
}

// Only an absolute XDG_RUNTIME_DIR is the desktop's; otherwise a directory of our own in /tmp,
// which the checks above then guard against another user who made it first.
TEST(SingleInstance, TheRuntimeDirectoryComesFromTheDesktopOrIsOursInTmp) {
    // qgetenv gives an empty array both for an unset and for an empty variable, so this flag is
    // needed to restore the right one of the two.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    const std::string ours = "/tmp/dialtally-" + std::to_string(::getuid());
    const struct {
        const char* value;  // nullptr: not set
        std::string expected;
    } cases[] = {
        {"/run/user/1000", "/run/user/1000"},
        {nullptr, ours},
        {"", ours},
        {"run/user/1000", ours},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        if (c.value == nullptr) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", c.value);
        }
        EXPECT_EQ(RuntimeDirectoryPath(), c.expected);
    }
    wasSet ? qputenv("XDG_RUNTIME_DIR", before) : qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstance, AMissingRuntimeDirectoryIsMadePrivate) {
    RuntimeDir base;
    const std::string dir = base.Child("dialtally-test");
    SingleInstance instance(dir);
    ASSERT_EQ(instance.Take(Request::Restore), Claim::First) << instance.Refusal();
    struct stat status {};
    ASSERT_EQ(::lstat(dir.c_str(), &status), 0);
    // The mask drops the file type and keeps the permission and special bits: 040700 for a private
    // directory becomes 0700.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
}

// A meter that holds the lock but never answers (stopped, hung) does not let a second one run.
TEST(SingleInstance, AHeldLockWithoutAnAnswerRefusesTheStart) {
    RuntimeDir dir;
    SingleInstance instance(dir.Path());
    // flock belongs to the open file description, not to the process. This separate open therefore
    // conflicts with the one in Take, although both happen in the same process.
    const int held = ::open(instance.LockPath().c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(instance.Take(Request::Restore), Claim::Refused);
    EXPECT_NE(instance.Refusal().find("does not answer"), std::string::npos);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(instance.SocketPath())));
    ::close(held);
}

TEST(SingleInstance, OtherUsersAreNotListenedTo) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    RuntimeDir dir;
    SingleInstance first(dir.Path());
    ASSERT_EQ(first.Take(Request::Restore), Claim::First);
    first.Serve();
    // Opened up only so that the connection reaches the meter's own check.
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(first.SocketPath().c_str(), 0777);
    int requests = 0;
    QObject::connect(&first, &SingleInstance::Requested, [&] { ++requests; });
    // The child leaves through _exit, so its copy of first is not destroyed there and cannot
    // remove the socket that the parent's meter is using.
    const pid_t child = fork();
    if (child == 0) {
        const sockaddr_un address = AddressOf(first.SocketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The user is changed before connecting, because the peer credentials of a Unix socket are
        // those at the time of the connect.
        const bool sent =
            ::setuid(65534) == 0 &&
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::write(fd, "-X\n", 3) == 3;
        char answer = 0;
        [[maybe_unused]] const ssize_t got = ::read(fd, &answer, 1);  // until the meter hangs up
        _exit(sent ? 0 : 1);
    }
    int status = 0;
    // The child stays in read until the meter hangs up, which takes this event loop. A blocking
    // waitpid would leave both waiting for each other.
    while (waitpid(child, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents();
    }
    // Without this check, zero requests would also pass when the child never got through.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's request did not reach the meter";
    QTest::qWait(100);
    EXPECT_EQ(requests, 0);
}

TEST(TerminationSignals, AWriteToAGoneReaderReportsAnErrorInsteadOfEndingTheProgram) {
    // By default such a write raises SIGPIPE, which ends the process. The object has to be alive
    // during the write for EPIPE to come back instead.
    TerminationSignals handled;
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ::close(ends[1]);
    EXPECT_EQ(::write(ends[0], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[0]);
}

}  // namespace
}  // namespace dialtally
