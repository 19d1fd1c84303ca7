// The real programs started in a Wayland session: a compositor of the test's own (weston,
// headless), with Xwayland and without.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "tests/desktop/wayland_compositor.h"
#include "tests/support/temp_home.h"

namespace {

using dialtally::testing::WaitUntil;
using dialtally::testing::WestonSession;
using Xwayland = dialtally::testing::WestonSession::Xwayland;

constexpr char kMainTitle[] = "Dialtally Max v1.1";
constexpr char kNotice[] = "dialtally: running on Wayland without an X server (Xwayland)";

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class WaylandStart : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!WestonSession::Installed()) {
            GTEST_SKIP() << "needs weston (tools/setup installs it)";
        }
    }
    void TearDown() override {
        for (QProcess* program : {&meter_, &viewer_}) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(5000);
            }
        }
    }

    void StartSession(Xwayland xwayland) {
        session_.emplace(home_.Path(), xwayland);
        ASSERT_TRUE(session_->Ready()) << session_->Log().toStdString();
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = home_.Environment();
        session_->PutInto(env);
        // Under the sanitizers: Qt's Wayland client leaks at exit through a driver without
        // frame pointers, which only the slow unwinder gets past to name it (lsan.supp).
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? asan : asan + ':') +
                                                       QStringLiteral("fast_unwind_on_malloc=0"));
        return env;
    }
    void Start(QProcess& program, const QString& binary) {
        program.setProcessEnvironment(Environment());
        program.start(binary, {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    // `dialtally -X` in the same session, which ends the meter with its full save.
    void CloseTheMeter() {
        QProcess second;
        second.setProcessEnvironment(Environment());
        second.start(QStringLiteral(DIALTALLY_BINARY), {QStringLiteral("-X")});
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitCode(), 0);
        ASSERT_TRUE(meter_.waitForFinished(20000));
        said_ = meter_.readAllStandardError();
        EXPECT_EQ(meter_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(meter_.exitCode(), 0) << said_.toStdString();
    }
    QString ConfigFile() const { return home_.Path() + QStringLiteral("/dialtally.INI"); }
    QString Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString X(const QString& program, const QStringList& arguments) const {
        return dialtally::testing::RunOn(program, arguments, session_->XDisplay()).trimmed();
    }

    dialtally::testing::TempHome home_;
    std::optional<WestonSession> session_;
    QProcess meter_;
    QProcess viewer_;
    QByteArray said_;
};

// Where Xwayland runs, the meter is its X client, and its windows get what X gives them: the
// main window asks for its saved place. Weston's own window manager places X windows itself and
// keeps none on top (its _NET_SUPPORTED has no _NET_WM_STATE_ABOVE); the desktops' managers
// honour both.
TEST_F(WaylandStart, WithXwaylandTheMeterIsAnXClientAskingForItsSavedPlace) {
    ASSERT_NO_FATAL_FAILURE(StartSession(Xwayland::With));
    WriteText(ConfigFile(),
              "[GENERAL]\nVersion=3.0\nNumEntries=1\nMode=1\nMinimized=0\nSaveWinPos=1\n"
              "WinPos=200,150\nStayOnTop=1\n[CONNECT1]\nTitle=ISP\n[LINUX]\n"
              "RemoteAccess=simulated\n");
    ASSERT_NO_FATAL_FAILURE(Start(meter_, QStringLiteral(DIALTALLY_BINARY)));
    const QString pid = QString::number(meter_.processId());
    QString window;
    ASSERT_TRUE(WaitUntil(
        [&] {
            window = X(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--all"),
                        QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                        QStringLiteral("--name"), QStringLiteral("^Dialtally Max v1\\.1$")})
                         .section('\n', 0, 0);
            return !window.isEmpty();
        },
        30000))
        << "Wayland's windows: " << session_->SceneGraph().toStdString();

    const QString properties =
        X(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS"),
                                    QStringLiteral("WM_NORMAL_HINTS")});
    EXPECT_TRUE(properties.contains(QStringLiteral("WM_CLASS(STRING) = \"dialtally\"")))
        << properties.toStdString();
    EXPECT_TRUE(properties.contains(QStringLiteral("user specified location: 200, 150")))
        << properties.toStdString();
    EXPECT_FALSE(session_->ToplevelOf(meter_.processId())) << "also a Wayland window";

    ASSERT_NO_FATAL_FAILURE(CloseTheMeter());
    EXPECT_FALSE(said_.contains("Wayland")) << said_.toStdString();
    EXPECT_TRUE(Read(ConfigFile()).contains(QStringLiteral("StayOnTop=1")));
}

// Without Xwayland the meter runs on Wayland itself, says once what it cannot do there, and
// meters as ever: a session timed on the carrier is booked when `dialtally -X` ends it. The
// saved place, which Wayland never tells, stays as it was for the next X session.
TEST_F(WaylandStart, WithoutXwaylandTheMeterRunsNativelySaysItsLimitsOnceAndBooksTheSession) {
    ASSERT_NO_FATAL_FAILURE(StartSession(Xwayland::Without));
    const QString table = home_.Path() + QStringLiteral("/serial");
    WriteText(table,
              "serinfo:1.0\n0: uart:16550A port:000003F8 irq:4 tx:0 rx:0 "
              "RTS|CTS|DTR|DSR|CD\n");
    WriteText(ConfigFile(),
              "[GENERAL]\nVersion=3.0\nNumEntries=1\nMode=0\nCarrierMode=1\nCDExit=0\n"
              "Minimized=0\nSaveWinPos=1\nWinPos=200,150\n[CONNECT1]\nTitle=ISP\nCDelay=0\n"
              "[LINUX]\nRemoteAccess=simulated\nSerialStatusTable=" +
                  table.toUtf8() + "\n");
    ASSERT_NO_FATAL_FAILURE(Start(meter_, QStringLiteral(DIALTALLY_BINARY)));
    std::optional<dialtally::testing::WaylandToplevel> shown;
    ASSERT_TRUE(WaitUntil(
        [&] {
            shown = session_->ToplevelOf(meter_.processId());
            return shown && shown->title == QLatin1String(kMainTitle);
        },
        30000))
        << session_->SceneGraph().toStdString() << meter_.readAllStandardError().toStdString();
    EXPECT_EQ(shown->appId, QStringLiteral("org.dialtally.Dialtally"));
    // The carrier is there: a tick starts the session, and its checkpoint is written.
    ASSERT_TRUE(
        WaitUntil([&] { return QFile::exists(ConfigFile() + QStringLiteral(".SESSION")); }, 30000));

    ASSERT_NO_FATAL_FAILURE(CloseTheMeter());
    EXPECT_EQ(said_.count(kNotice), 1) << said_.toStdString();
    const QString config = Read(ConfigFile());
    EXPECT_TRUE(config.contains(QStringLiteral("TotalCalls=1"))) << config.toStdString();
    EXPECT_TRUE(config.contains(QStringLiteral("WinPos=200,150"))) << config.toStdString();
    EXPECT_TRUE(
        Read(home_.Path() + QStringLiteral("/DQX10.LOG")).contains(QStringLiteral("Call #1 ISP")));
}

// The viewer places no window and keeps none on top: it runs on Wayland itself, with Xwayland
// or without.
TEST_F(WaylandStart, TheViewerShowsItsWindowAsAWaylandClient) {
    for (const Xwayland xwayland : {Xwayland::Without, Xwayland::With}) {
        SCOPED_TRACE(xwayland == Xwayland::With ? "with Xwayland" : "without Xwayland");
        ASSERT_NO_FATAL_FAILURE(StartSession(xwayland));
        ASSERT_NO_FATAL_FAILURE(Start(viewer_, QStringLiteral(DIALTLY_BINARY)));
        EXPECT_TRUE(WaitUntil(
            [&] {
                const auto shown = session_->ToplevelOf(viewer_.processId());
                return shown && shown->appId == QLatin1String("org.dialtally.Dialtally.LogViewer");
            },
            30000))
            << session_->SceneGraph().toStdString() << viewer_.readAllStandardError().toStdString();
        EXPECT_EQ(viewer_.state(), QProcess::Running);
        viewer_.kill();
        viewer_.waitForFinished(5000);
        session_.reset();
    }
}

}  // namespace
