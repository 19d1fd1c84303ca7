// The real program on a real X server, started and ended the ways a user does it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "tests/support/temp_home.h"

namespace {

// The titles of the X server's top-level windows, as xwininfo lists them.
QString WindowTree() {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(5000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

bool WaitForWindow(const QString& title, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (WindowTree().contains('"' + title + '"')) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            GTEST_SKIP() << "needs an X server";
        }
    }
    void TearDown() override {
        if (first_.state() != QProcess::NotRunning) {
            first_.kill();
            first_.waitForFinished(5000);
        }
    }

    void StartFirst() {
        first_.setProcessEnvironment(home_.Environment());
        first_.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(first_.waitForStarted(5000));
        ASSERT_TRUE(WaitForWindow(QStringLiteral("Dialtally Max v1.1"), 10000));
    }
    int RunSecond(const QStringList& arguments) {
        QProcess second;
        second.setProcessEnvironment(home_.Environment());
        second.start(QStringLiteral(DIALTALLY_BINARY), arguments);
        second.waitForFinished(10000);
        return second.exitCode();
    }
    QString ConfigFile() const { return home_.Path() + QStringLiteral("/dialtally.INI"); }
    QString Config() const {
        QFile file(ConfigFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    dialtally::testing::TempHome home_;
    QProcess first_;
};

TEST_F(ProgramTest, ASecondStartWithDashXClosesTheFirstWhichSaves) {
    StartFirst();
    EXPECT_EQ(RunSecond({QStringLiteral("-x")}), 0);
    ASSERT_TRUE(first_.waitForFinished(10000));
    EXPECT_EQ(first_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first_.exitCode(), 0);
    EXPECT_TRUE(Config().contains(QStringLiteral("Version=3.0")));
    EXPECT_TRUE(Config().contains(QStringLiteral("[CONNECT1]")));
}

TEST_F(ProgramTest, ASecondStartOnlyRestoresTheFirstAndWritesNothing) {
    StartFirst();
    EXPECT_EQ(RunSecond({}), 0);
    EXPECT_EQ(first_.state(), QProcess::Running);
    EXPECT_FALSE(QFile::exists(ConfigFile()));
}

TEST_F(ProgramTest, TerminationSignalEndsInOrder) {
    StartFirst();
    ::kill(static_cast<pid_t>(first_.processId()), SIGTERM);
    ASSERT_TRUE(first_.waitForFinished(10000));
    EXPECT_EQ(first_.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(Config().contains(QStringLiteral("NumEntries=1")));
}

TEST_F(ProgramTest, AStaleSocketOfADeadInstanceIsCleared) {
    StartFirst();
    first_.kill();
    first_.waitForFinished(5000);
    StartFirst();
    EXPECT_EQ(first_.state(), QProcess::Running);
}

TEST(ProgramOptions, HelpAndVersionNeedNoDisplay) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DIALTALLY_BINARY), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput(), "Dialtally Max v1.1\n");
    program.start(QStringLiteral(DIALTALLY_BINARY), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("Usage: dialtally"));
}

}  // namespace
