// Many starts of the real program at once, and a start that cannot check the one-meter rule.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/support/temp_home.h"

namespace {

constexpr int kStarts = 32;

QString SocketPath(const dialtally::testing::TempHome& home) {
    return home.Path() + QStringLiteral("/DIZ30-%1").arg(getuid());
}

// What a meter killed with -9 leaves behind: a socket file nobody listens on.
void LeaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST(SingleMeter, ManyStartsAtTheSameInstantLeaveExactlyOneMeter) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "needs an X server";
    }
    dialtally::testing::TempHome home;
    LeaveDeadSocket(SocketPath(home));
    // Every start waits on one pipe and is let go by one write, all at once.
    const QString gate = home.Path() + QStringLiteral("/gate");
    ASSERT_EQ(::mkfifo(gate.toLocal8Bit().constData(), 0600), 0);
    QFile opener(gate);
    ASSERT_TRUE(opener.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i) {
        auto& start = starts.emplace_back(std::make_unique<QProcess>());
        start->setProcessEnvironment(home.Environment());
        start->setProcessChannelMode(QProcess::MergedChannels);
        start->start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("read go < \"$0\"; exec \"$1\""), gate,
                      QStringLiteral(DIALTALLY_BINARY)});
        ASSERT_TRUE(start->waitForStarted(5000));
    }
    QThread::msleep(500);  // so that the shells wait in their read; a late one only starts late
    ASSERT_EQ(opener.write(QByteArray(kStarts, '\n')), kStarts);

    // All but one hand over and end; waits while any other may still be on its way.
    int ended = 0;
    for (int round = 0; round < 200 && ended < kStarts - 1; ++round) {
        ended = 0;
        for (auto& start : starts) {
            ended += start->state() == QProcess::NotRunning || start->waitForFinished(10) ? 1 : 0;
        }
    }
    EXPECT_EQ(ended, kStarts - 1);
    for (auto& start : starts) {
        if (start->state() == QProcess::NotRunning) {
            EXPECT_EQ(start->exitCode(), 0) << start->readAll().toStdString();
        }
    }

    // The one left is a working meter: it takes a close request and saves.
    QProcess closer;
    closer.setProcessEnvironment(home.Environment());
    closer.start(QStringLiteral(DIALTALLY_BINARY), {QStringLiteral("-X")});
    ASSERT_TRUE(closer.waitForFinished(10000));
    EXPECT_EQ(closer.exitCode(), 0);
    for (auto& start : starts) {
        EXPECT_TRUE(start->state() == QProcess::NotRunning || start->waitForFinished(10000));
    }
    EXPECT_TRUE(QFile::exists(home.Path() + QStringLiteral("/dialtally.INI")));
}

// Where the rule cannot be checked, the start ends with the reason and touches no file: an
// obstacle at the socket, or a runtime directory that another user could use or take over.
TEST(SingleMeter, AStartThatCannotCheckTheRuleEndsWithItsReason) {
    struct Case {
        const char* what;
        bool needsRoot;
        // Prepares the home and answers the runtime directory to start with.
        QString (*make)(const dialtally::testing::TempHome& home);
        const char* says;
    };
    const Case cases[] = {
        {"a directory at the socket", false,
         [](const dialtally::testing::TempHome& home) {
             ::mkdir(SocketPath(home).toLocal8Bit().constData(), 0700);
             return home.Path();
         },
         " is in the way of its socket"},
        {"a runtime directory open to others", false,
         [](const dialtally::testing::TempHome& home) {
             const QString dir = home.Path() + QStringLiteral("/open");
             ::mkdir(dir.toLocal8Bit().constData(), 0700);
             ::chmod(dir.toLocal8Bit().constData(), 0755);
             return dir;
         },
         " is open to other users (mode 0755)"},
        {"a runtime directory that is a symbolic link", false,
         [](const dialtally::testing::TempHome& home) {
             const QString dir = home.Path() + QStringLiteral("/private");
             ::mkdir(dir.toLocal8Bit().constData(), 0700);
             EXPECT_EQ(::symlink(dir.toLocal8Bit().constData(),
                                 (home.Path() + QStringLiteral("/link")).toLocal8Bit().constData()),
                       0);
             return home.Path() + QStringLiteral("/link");
         },
         " is a symbolic link"},
        {"a runtime directory of another user", true,
         [](const dialtally::testing::TempHome& home) {
             const QString dir = home.Path() + QStringLiteral("/theirs");
             ::mkdir(dir.toLocal8Bit().constData(), 0700);
             [[maybe_unused]] const int changed =
                 ::chown(dir.toLocal8Bit().constData(), 65534, 65534);
             return dir;
         },
         " belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::getuid() != 0) {
            continue;
        }
        dialtally::testing::TempHome home;
        const QString runtime = c.make(home);
        QProcessEnvironment environment = home.Environment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Without a display the reason goes to standard error alone, not into a box.
        environment.remove(QStringLiteral("DISPLAY"));
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(start.waitForFinished(10000));
        EXPECT_EQ(start.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(start.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("cannot make sure that no other meter")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.says))) << said.toStdString();
        EXPECT_FALSE(QFile::exists(home.Path() + QStringLiteral("/dialtally.INI")));
    }
}

}  // namespace
