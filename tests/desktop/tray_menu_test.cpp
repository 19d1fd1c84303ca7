// Menu 4001 on both kinds of tray. On the X tray the icon opens it at a right click; on a
// StatusNotifierItem tray the item exports it as a D-Bus menu, prepared afresh
// each time the host opens it, and a click in the host runs its command. The tray is a host of
// the test's own (status_notifier_host.py) on a private session bus.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "tests/desktop/framed_desktop.h"
#include "tests/support/temp_home.h"

namespace dialtally::testing {
namespace {

const QString kMainTitle = QStringLiteral("Dialtally Max v1.1");
// The tray icon's window on the X tray: Qt names it after the program.
const QString kTrayIconClasses = QStringLiteral("(\"dialtally\" \"dialtally\")");

// A session bus of its own with the test's tray on it, asked one request at a time.
class ScriptedTray {
  public:
    ScriptedTray() {
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        if (!bus_.waitForStarted(5000) || !bus_.waitForReadyRead(5000)) {
            return;
        }
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        host_.setProcessEnvironment(env);
        host_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host_.start(QStringLiteral(PYTHON3), {QStringLiteral(STATUS_NOTIFIER_HOST)});
        ready_ = host_.waitForStarted(5000) && NextLine() == QStringLiteral("ready");
    }
    ~ScriptedTray() {
        host_.closeWriteChannel();
        for (QProcess* p : {&host_, &bus_}) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    bool Ready() const { return ready_; }
    const QString& BusAddress() const { return address_; }

    // How many times an item has registered with the tray by now.
    int Registrations() {
        while (host_.canReadLine() || host_.waitForReadyRead(100)) {
            Note(QString::fromUtf8(host_.readLine()).trimmed());
        }
        return registrations_;
    }
    QString Ask(const QString& request) {
        host_.write((request + '\n').toUtf8());
        for (;;) {
            const QString line = NextLine();
            if (!Note(line)) {
                return line;
            }
        }
    }
    QJsonObject OpenMenu() { return QJsonDocument::fromJson(Ask("menu").toUtf8()).object(); }

  private:
    QString NextLine() {
        for (int waited = 0; !host_.canReadLine() && waited < 10000; waited += 100) {
            host_.waitForReadyRead(100);
        }
        return QString::fromUtf8(host_.readLine()).trimmed();
    }
    // Takes in a registration; says whether the line was one.
    bool Note(const QString& line) {
        const bool registration = line.startsWith(QStringLiteral("registered "));
        registrations_ += registration ? 1 : 0;
        return registration;
    }

    QProcess bus_;
    QProcess host_;
    QString address_;
    bool ready_ = false;
    int registrations_ = 0;
};

// The entry of the menu, submenus included, whose label reads `text` without its mnemonic.
std::optional<QJsonObject> Find(const QJsonObject& node, const QString& text) {
    for (const QJsonValue child : node[QStringLiteral("children")].toArray()) {
        const QJsonObject entry = child.toObject();
        const QJsonObject properties = entry[QStringLiteral("properties")].toObject();
        if (properties[QStringLiteral("label")].toString().remove('_') == text) {
            return entry;
        }
        if (std::optional<QJsonObject> inside = Find(entry, text)) {
            return inside;
        }
    }
    return std::nullopt;
}
// The entry that must be there; a failure, and an empty entry, when it is not.
QJsonObject Entry(const QJsonObject& node, const QString& text) {
    const std::optional<QJsonObject> entry = Find(node, text);
    if (!entry) {
        ADD_FAILURE() << text.toStdString() << " is not in "
                      << QJsonDocument(node).toJson().toStdString();
    }
    return entry.value_or(QJsonObject());
}
bool Enabled(const QJsonObject& entry) {
    return entry[QStringLiteral("properties")]
        .toObject()
        .value(QStringLiteral("enabled"))
        .toBool(true);
}
bool Checked(const QJsonObject& entry) {
    return entry[QStringLiteral("properties")].toObject()[QStringLiteral("toggle-state")].toInt() ==
           1;
}
QString IdOf(const QJsonObject& entry) {
    return QString::number(entry[QStringLiteral("id")].toInt());
}

class TrayMenuTest : public ::testing::Test {
  protected:
    void TearDown() override {
        program_.kill();
        program_.waitForFinished(5000);
    }
    QString ConfigFile() const { return home_.Path() + QStringLiteral("/dialtally.INI"); }
    bool SessionRuns() const { return QFile::exists(ConfigFile() + ".SESSION"); }
    // Starts the program minimized to the tray, the X tray's or the bus's: what PutInto gave
    // `env`.
    void StartInTheTray(const FramedDesktop& desktop, QProcessEnvironment env) {
        QFile config(ConfigFile());
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[GENERAL]\nMinimized=0\nEnabStrtSnd=0\nEnabStopSnd=0\nFloatIcon=2\n");
        config.close();
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(WaitUntil([&] {
            main_ = desktop.WindowNamed(kMainTitle).value_or(QString());
            return !main_.isEmpty() && desktop.Viewable(main_) && desktop.FrameExtents(main_);
        }));
        desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), main_});
    }

    TempHome home_;
    QProcess program_;
    QString main_;
};

TEST_F(TrayMenuTest, TheXTraysIconOpensThePopupAtARightClick) {
    FramedDesktop desktop(TrayHost::XEmbed);
    if (!desktop.Ready()) {
        GTEST_SKIP() << "needs Xvfb, openbox and trayer";
    }
    QProcessEnvironment env = home_.Environment();
    desktop.PutInto(env);
    StartInTheTray(desktop, env);
    QString icon;
    ASSERT_TRUE(WaitUntil([&] {
        icon = desktop.WindowNamed(QStringLiteral("dialtally"), kTrayIconClasses).value_or("");
        return !icon.isEmpty() && desktop.Viewable(icon) && !desktop.Viewable(main_);
    })) << desktop.Tree().toStdString();
    desktop.Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), icon, QStringLiteral("5"),
                 QStringLiteral("5"), QStringLiteral("click"), QStringLiteral("3")});
    // The popup: a window of the program besides the hidden window and the icon. It has the
    // keyboard, and its mnemonic starts timing.
    ASSERT_TRUE(WaitUntil([&] {
        const QStringList shown =
            desktop
                .Run(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--class"), QStringLiteral("dialtally")})
                .split('\n', Qt::SkipEmptyParts);
        return std::any_of(shown.begin(), shown.end(), [&](const QString& id) {
            const qulonglong window = id.toULongLong();
            return window != icon.toULongLong(nullptr, 0) &&
                   window != main_.toULongLong(nullptr, 0);
        });
    })) << desktop.Tree().toStdString();
    desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("s")});
    EXPECT_TRUE(WaitUntil([&] { return SessionRuns(); }));
}

TEST_F(TrayMenuTest, TheStatusNotifierItemsMenuIsTheTraysPopupAsItStandsAtEachOpening) {
    FramedDesktop desktop;
    ScriptedTray tray;
    if (!desktop.Ready() || !tray.Ready()) {
        GTEST_SKIP() << "needs Xvfb, openbox, dbus-daemon and python3-gi";
    }
    QProcessEnvironment env = home_.Environment();
    desktop.PutInto(env);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), tray.BusAddress());
    StartInTheTray(desktop, env);
    ASSERT_TRUE(WaitUntil([&] { return tray.Registrations() == 1 && !desktop.Viewable(main_); }));
    EXPECT_NE(tray.Ask(QStringLiteral("menu-path")).toStdString(), "/NO_DBUSMENU");

    // As the X tray's popup has it: the followed display checked, Configure within reach, the
    // items of the floating window alone left out.
    QJsonObject menu = tray.OpenMenu();
    const std::optional<QJsonObject> start = Find(menu, QStringLiteral("Start Timer"));
    ASSERT_TRUE(start) << QJsonDocument(menu).toJson().toStdString();
    EXPECT_TRUE(Enabled(*start));
    EXPECT_TRUE(Enabled(Entry(menu, QStringLiteral("Configure Dialog"))));
    EXPECT_TRUE(Checked(Entry(menu, QStringLiteral("Display Today's Total"))));
    EXPECT_FALSE(Checked(Entry(menu, QStringLiteral("Display Session Time"))));
    EXPECT_FALSE(Find(menu, QStringLiteral("Title Bar On")));

    // A click in the host runs the command: timing starts, with its checkpoint file.
    EXPECT_EQ(tray.Ask("click " + IdOf(*start)), QStringLiteral("clicked"));
    ASSERT_TRUE(WaitUntil([&] { return SessionRuns(); }));
    EXPECT_EQ(tray.Ask("click " + IdOf(Entry(menu, QStringLiteral("Display Session Time")))),
              QStringLiteral("clicked"));

    // The next opening shows the state of that moment.
    std::optional<QJsonObject> stop;
    EXPECT_TRUE(WaitUntil([&] {
        menu = tray.OpenMenu();
        stop = Find(menu, QStringLiteral("Stop Timer"));
        const std::optional<QJsonObject> session =
            Find(menu, QStringLiteral("Display Session Time"));
        return stop && session && Checked(*session);
    })) << QJsonDocument(menu).toJson().toStdString();
    ASSERT_TRUE(stop);
    EXPECT_FALSE(Find(menu, QStringLiteral("Start Timer")));
    EXPECT_FALSE(Checked(Entry(menu, QStringLiteral("Display Today's Total"))));
    EXPECT_FALSE(Enabled(Entry(menu, QStringLiteral("Configure Dialog"))));

    EXPECT_EQ(tray.Ask("click " + IdOf(*stop)), QStringLiteral("clicked"));
    EXPECT_TRUE(WaitUntil([&] { return !SessionRuns(); }));

    // Back from the tray and into it again, the item has its menu again.
    EXPECT_EQ(tray.Ask(QStringLiteral("activate")), QStringLiteral("activated"));
    ASSERT_TRUE(WaitUntil([&] { return desktop.Viewable(main_); }));
    desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), main_});
    ASSERT_TRUE(WaitUntil([&] { return tray.Registrations() == 2 && !desktop.Viewable(main_); }));
    EXPECT_TRUE(Find(tray.OpenMenu(), QStringLiteral("Start Timer")));
}

}  // namespace
}  // namespace dialtally::testing
