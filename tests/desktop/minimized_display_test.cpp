// The minimized displays of the real program under a real window manager and a real tray
// host: the window goes to the tray icon or the floating window and comes back with a click.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <QThread>

#include "tests/desktop/framed_desktop.h"
#include "tests/support/temp_home.h"

namespace dialtally::testing {
namespace {

const QString kMainTitle = QStringLiteral("Dialtally Max v1.1");
// The tray icon's window: Qt names it after the program.
const QString kTrayIconClasses = QStringLiteral("(\"dialtally\" \"dialtally\")");

class MinimizedDisplayTest : public ::testing::Test {
  protected:
    void TearDown() override {
        program_.kill();
        program_.waitForFinished(5000);
    }

    // Starts the program with these [GENERAL] lines and waits for its window.
    void Start(const FramedDesktop& desktop, const QByteArray& settings) {
        QFile config(ConfigFile());
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[GENERAL]\nMinimized=0\nEnabStrtSnd=0\nEnabStopSnd=0\n" + settings);
        config.close();
        QProcessEnvironment env = home_.Environment();
        desktop.PutInto(env);
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
        ASSERT_TRUE(WaitUntil([&] {
            main_ = desktop.WindowNamed(kMainTitle).value_or(QString());
            return !main_.isEmpty() && desktop.Viewable(main_) && desktop.FrameExtents(main_);
        }));
    }
    // Start is the window's default button; a running session keeps a checkpoint file.
    void StartSession(const FramedDesktop& desktop) {
        desktop.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main_,
                     QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(ConfigFile() + ".SESSION"); }));
    }
    void Minimize(const FramedDesktop& desktop) {
        desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), main_});
    }
    static void Click(const FramedDesktop& desktop, const QString& id) {
        desktop.Run(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("5"),
             QStringLiteral("5"), QStringLiteral("click"), QStringLiteral("1")});
    }
    QString ConfigFile() const { return home_.Path() + QStringLiteral("/dialtally.INI"); }
    QString IconPos() const {
        QFile file(ConfigFile());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QString text = QString::fromUtf8(file.readAll());
        return QRegularExpression(QStringLiteral("IconPos=([^\\r\\n]*)")).match(text).captured(1);
    }
    long VoluntarySwitches() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(program_.processId()));
        if (!status.open(QIODevice::ReadOnly)) {
            return -1;
        }
        const QString text = QString::fromUtf8(status.readAll());
        return QRegularExpression(QStringLiteral("\\nvoluntary_ctxt_switches:\\s+(\\d+)"))
            .match(text)
            .captured(1)
            .toLong();
    }

    TempHome home_;
    QProcess program_;
    QString main_;
};

TEST_F(MinimizedDisplayTest, TheTrayIconStandsInForTheWindowUntilItIsClicked) {
    FramedDesktop desktop(TrayHost::XEmbed);
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb, openbox and trayer";
    }
    Start(desktop, "FloatIcon=2\n");
    Minimize(desktop);
    QString icon;
    ASSERT_TRUE(WaitUntil([&] {
        icon = desktop.WindowNamed(QStringLiteral("dialtally"), kTrayIconClasses).value_or("");
        return !icon.isEmpty() && desktop.Viewable(icon) && !desktop.Viewable(main_);
    })) << desktop.Tree().toStdString();
    // Embedded in the panel of the tray host, not a window of its own.
    EXPECT_FALSE(desktop.FrameExtents(icon));

    const auto back = [&] {
        return WaitUntil([&] {
            return desktop.Viewable(main_) &&
                   !desktop.WindowNamed(QStringLiteral("dialtally"), kTrayIconClasses);
        });
    };
    Click(desktop, icon);
    EXPECT_TRUE(back()) << desktop.Tree().toStdString();

    // A second start brings it back the same way.
    Minimize(desktop);
    ASSERT_TRUE(WaitUntil([&] {
        return desktop.WindowNamed(QStringLiteral("dialtally"), kTrayIconClasses).has_value();
    }));
    QProcess second;
    second.setProcessEnvironment(program_.processEnvironment());
    second.start(QStringLiteral(DIALTALLY_BINARY), {});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(back()) << desktop.Tree().toStdString();
}

TEST_F(MinimizedDisplayTest, OnAStatusNotifierHostTheIconsTipCarriesTheRunningTime) {
    FramedDesktop desktop(TrayHost::StatusNotifier);
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb, openbox, dbus-daemon and a StatusNotifierItem host";
    }
    Start(desktop, "FloatIcon=2\n");
    StartSession(desktop);
    Minimize(desktop);
    const auto registered = [&] {
        return QRegularExpression(QStringLiteral("'([^']+)'"))
            .match(desktop.WatcherProperty(QStringLiteral("RegisteredStatusNotifierItems")))
            .captured(1);
    };
    QString item;
    ASSERT_TRUE(WaitUntil([&] {
        item = registered();
        return !item.isEmpty() && !desktop.Viewable(main_);
    }));
    // An item is named by its service, or by its service and object path.
    const QString service = item.section('/', 0, 0);
    const QString path =
        item.contains('/') ? '/' + item.section('/', 1) : QStringLiteral("/StatusNotifierItem");
    QString tip;
    EXPECT_TRUE(WaitUntil([&] {
        const QString answer = desktop.BusCall(
            {QStringLiteral("--dest"), service, QStringLiteral("--object-path"), path,
             QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
             QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("ToolTip")});
        tip = QRegularExpression(QStringLiteral("\\[\\], '([^']*)'")).match(answer).captured(1);
        // The setup and the session's time, without the display's leading blank, once it has
        // begun to run.
        return QRegularExpression(QStringLiteral("^Connection 1: 00:00:0[1-9] \\w+$"))
            .match(tip)
            .hasMatch();
    })) << tip.toStdString();

    // The host draws the icon at the start of its bar; a click there brings the window back.
    const QString bar = desktop
                            .Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("gtk-sni-tray")})
                            .section('\n', 0, 0);
    ASSERT_FALSE(bar.isEmpty());
    desktop.Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), bar, QStringLiteral("12"),
                 QStringLiteral("15"), QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(WaitUntil([&] { return desktop.Viewable(main_) && registered().isEmpty(); }));
}

TEST_F(MinimizedDisplayTest, MinimizedToAnIconTheTitleCarriesTheTimeUntilTheWindowIsBack) {
    FramedDesktop desktop;
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    Start(desktop, "FloatIcon=0\nIconMode=1\nSessMode=1\n");
    Minimize(desktop);
    EXPECT_TRUE(WaitUntil([&] {
        return desktop.WindowNamed(QStringLiteral(" 00:00:00 Session")) == main_;
    })) << desktop.Tree().toStdString();
    QProcess second;
    second.setProcessEnvironment(program_.processEnvironment());
    second.start(QStringLiteral(DIALTALLY_BINARY), {});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_TRUE(WaitUntil([&] {
        return desktop.Viewable(main_) && desktop.WindowNamed(kMainTitle) == main_;
    })) << desktop.Tree().toStdString();
}

TEST_F(MinimizedDisplayTest, TheFloatingWindowOpensAtIconPosAndKeepsWhereItWasLeft) {
    FramedDesktop desktop;
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    const struct {
        const char* settings;
        QPoint opened;  // with a title bar; the rows below add the real title bar's height
        bool titleBar;
        QPoint movedTo;
    } cases[] = {
        {"FloatIcon=1\nFDTitle=1\nIconPos=200,300\n", {200, 300}, true, {400, 250}},
        // In the lower half without a title bar: moved down by it, which IconPos leaves out.
        {"FloatIcon=1\nFDTitle=0\nIconPos=100,600\n", {100, 600}, false, {120, 650}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        program_.kill();
        program_.waitForFinished(5000);
        Start(desktop, c.settings);
        const QMargins mainFrame = *desktop.FrameExtents(main_);
        const int titleBar = mainFrame.top() - mainFrame.bottom();
        ASSERT_GT(titleBar, 0);
        Minimize(desktop);
        QString floating;
        ASSERT_TRUE(WaitUntil([&] {
            floating = desktop.WindowNamed(QStringLiteral("Today")).value_or("");
            return !floating.isEmpty() && desktop.Viewable(floating) && !desktop.Viewable(main_);
        })) << desktop.Tree().toStdString();
        const QPoint expected = c.opened + QPoint(0, c.titleBar ? 0 : titleBar);
        std::optional<QRect> frame;
        EXPECT_TRUE(WaitUntil([&] {
            frame = desktop.FrameOf(floating);
            return frame && frame->topLeft() == expected;
        })) << (frame ? frame->x() : -1)
            << ',' << (frame ? frame->y() : -1);
        EXPECT_EQ(desktop.FrameExtents(floating)->top() > 0, c.titleBar);
        EXPECT_TRUE(desktop
                        .Run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), floating, QStringLiteral("_NET_WM_STATE")})
                        .contains(QStringLiteral("_NET_WM_STATE_ABOVE")));

        // Moved elsewhere by the user, then clicked: the main window is back, the floating
        // window gone, and IconPos holds where it was left.
        desktop.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowmove"), floating, QString::number(c.movedTo.x()),
                     QString::number(c.movedTo.y())});
        ASSERT_TRUE(WaitUntil([&] {
            frame = desktop.FrameOf(floating);
            return frame && frame->topLeft() != expected;
        }));
        const QPoint left = frame->topLeft() - QPoint(0, c.titleBar ? 0 : titleBar);
        Click(desktop, floating);
        EXPECT_TRUE(WaitUntil([&] {
            return desktop.Viewable(main_) && !desktop.WindowNamed(QStringLiteral("Today"));
        }));
        EXPECT_TRUE(WaitUntil([&] {
            return IconPos() == QStringLiteral("%1,%2").arg(left.x()).arg(left.y());
        })) << IconPos().toStdString();
    }
}

// A measurement, not a check (the figures follow the machine's load), run by hand: minimized
// to the tray the meter should cost no more wake-ups than with its window shown; counted as
// the voluntary context switches of its main thread while a session runs.
TEST_F(MinimizedDisplayTest, DISABLED_WakeUpsShownAndInTheTray) {
    FramedDesktop desktop(TrayHost::XEmbed);
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb, openbox and trayer";
    }
    Start(desktop, "FloatIcon=2\n");
    StartSession(desktop);
    desktop.Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("700")});
    constexpr unsigned long kSpanMs = 20000;
    const auto switchesOver = [&] {
        const long before = VoluntarySwitches();
        QThread::msleep(kSpanMs);
        return VoluntarySwitches() - before;
    };
    const long shown = switchesOver();
    Minimize(desktop);
    ASSERT_TRUE(WaitUntil([&] { return !desktop.Viewable(main_); }));
    const long tray = switchesOver();
    RecordProperty("wakeups_shown_20s", static_cast<int>(shown));
    RecordProperty("wakeups_tray_20s", static_cast<int>(tray));
    std::printf("voluntary context switches in 20 s: shown %ld, in the tray %ld\n", shown, tray);
}

}  // namespace
}  // namespace dialtally::testing
