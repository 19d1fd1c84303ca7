// The real program on a real X server.
#include <gtest/gtest.h>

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

TEST(Program, OpensItsMainWindowOnTheDesktop) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "needs an X server";
    }
    dialtally::testing::TempHome home;
    QProcess program;
    program.setProcessEnvironment(home.Environment());
    program.start(QStringLiteral(DIALTALLY_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    EXPECT_TRUE(WaitForWindow(QStringLiteral("Dialtally Max v1.1"), 10000));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
}

}  // namespace
