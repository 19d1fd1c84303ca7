#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>

namespace dialtally {
namespace {

using Request = SingleInstance::Request;

// Sends from another thread, since the listening side answers in this thread's event loop.
bool SendWhileListening(Request request, const QString& path) {
    auto sent = std::async(std::launch::async,
                           [&] { return SingleInstance::SendToRunning(request, path); });
    while (sent.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return sent.get();
}

TEST(SingleInstance, TheFirstStartTakesTheRequestsOfLaterOnes) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/DIZ30-test");
    EXPECT_FALSE(SingleInstance::SendToRunning(Request::Restore, path));

    SingleInstance first;
    ASSERT_TRUE(first.Listen(path));
    std::vector<Request> received;
    QObject::connect(&first, &SingleInstance::Requested, [&](Request r) { received.push_back(r); });
    SingleInstance second;
    EXPECT_FALSE(second.Listen(path));

    EXPECT_TRUE(SendWhileListening(Request::Restore, path));
    EXPECT_TRUE(SendWhileListening(Request::Close, path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    EXPECT_EQ(received, (std::vector<Request>{Request::Restore, Request::Close}));
}

TEST(SingleInstance, ASocketLeftByADeadInstanceIsCleared) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/DIZ30-test");
    // A socket file that nobody listens on any more.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.toUtf8().constData());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    SingleInstance instance;
    EXPECT_TRUE(instance.Listen(path));
}

TEST(SingleInstance, OtherUsersAreNotListenedTo) {
    if (getuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    QTemporaryDir dir;
    ::chmod(dir.path().toUtf8().constData(), 0755);
    const QString path = dir.path() + QStringLiteral("/DIZ30-test");
    SingleInstance first;
    ASSERT_TRUE(first.Listen(path));
    ::chmod(path.toUtf8().constData(), 0777);  // let the connection reach the peer check
    int requests = 0;
    QObject::connect(&first, &SingleInstance::Requested, [&] { ++requests; });
    const pid_t child = fork();
    if (child == 0) {
        _exit(setuid(65534) == 0 && SingleInstance::SendToRunning(Request::Close, path) ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents();
    }
    QTest::qWait(100);
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace dialtally
