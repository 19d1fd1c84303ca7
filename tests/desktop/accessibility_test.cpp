// The running program on a desktop of its own as a screen reader finds it: its windows' trees
// read through AT-SPI, on an accessibility bus of the test's own, by a client of the bus as
// screen readers are (accessible_tree.py).
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "tests/desktop/framed_desktop.h"
#include "tests/dialup/private_bus.h"
#include "tests/support/temp_home.h"

namespace {

using dialtally::testing::FramedDesktop;
using dialtally::testing::PrivateBus;
using dialtally::testing::TempHome;
using dialtally::testing::WaitUntil;

const QString kMainTitle = QStringLiteral("Dialtally Max v1.1");
// A new meter's first setup, after which the Edit sheet is captioned.
const QString kSheetTitle = QStringLiteral("Connection 1 Setup");

struct Node {
    QString role, name, description;
    QStringList states;
    bool Showing() const { return states.contains(QStringLiteral("showing")); }
};

// What the screen reader read: each window's tree as it printed it, and the new names it heard.
struct Reading {
    std::vector<std::vector<Node>> windows;
    QStringList renamed;
    QString errors;
};

// The first shown object of that role and name, in one window's tree.
std::optional<Node> Find(const std::vector<Node>& tree, const QString& role, const QString& name) {
    for (const Node& node : tree) {
        if (node.role == role && node.name == name && node.Showing()) {
            return node;
        }
    }
    return std::nullopt;
}

QStringList NamesOf(const std::vector<Node>& tree, const QString& role) {
    QStringList names;
    for (const Node& node : tree) {
        if (node.role == role && node.Showing()) {
            names << node.name;
        }
    }
    return names;
}

class AccessibilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop_.Ready()) {
            GTEST_SKIP() << "needs Xvfb and openbox";
        }
        ASSERT_TRUE(bus_.Running());
        // Without a display the launcher leaves the X server's root window alone, so that no
        // other program on this server finds the test's accessibility bus; its socket is in the
        // test's runtime directory.
        QProcessEnvironment launcherEnv = bus_.Environment();
        launcherEnv.remove(QStringLiteral("DISPLAY"));
        launcherEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.Path());
        ASSERT_TRUE(bus_.StartService(QStringLiteral(AT_SPI_BUS_LAUNCHER),
                                      {QStringLiteral("--launch-immediately")},
                                      QStringLiteral("org.a11y.Bus"), launcherEnv));
        // A plain call: an interface object would introspect the launcher and keep what it
        // learnt with the connection beyond the test.
        const QDBusReply<QString> address = bus_.Connection().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        ASSERT_TRUE(address.isValid()) << address.error().message().toStdString();

        // The reader goes straight to it, never to an accessibility bus the X server names.
        readerEnv_ = ProgramEnvironment();
        readerEnv_.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), address.value());
    }
    // The program on the test's desktop, with the configuration file `config` when one is
    // given.
    void StartProgram(const QByteArray& config = {}) {
        if (!config.isEmpty()) {
            QFile file(home_.Path() + QStringLiteral("/dialtally.INI"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        QProcessEnvironment env = ProgramEnvironment();
        env.insert(QStringLiteral("DISPLAY"), desktop_.Display());
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
    }
    void TearDown() override {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(5000);
        }
    }

    // Runs the screen reader's steps (see accessible_tree.py) against the program.
    Reading Read(const QStringList& steps) {
        QProcess reader;
        reader.setProcessEnvironment(readerEnv_);
        reader.start(
            QStringLiteral(PYTHON3),
            QStringList{QStringLiteral(ACCESSIBLE_TREE), QStringLiteral("dialtally")} + steps);
        reader.waitForFinished(120000);
        Reading reading;
        reading.errors = QString::fromUtf8(reader.readAllStandardError());
        for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
            const QStringList fields = line.split('\t');
            if (fields.first() == QStringLiteral("window")) {
                reading.windows.emplace_back();
            } else if (fields.first() == QStringLiteral("node") && fields.size() == 5 &&
                       !reading.windows.empty()) {
                reading.windows.back().push_back(
                    Node{fields[1], fields[2], fields[3], fields[4].split(',')});
            } else if (fields.first() == QStringLiteral("renamed") && fields.size() == 2) {
                reading.renamed << fields[1];
            }
        }
        return reading;
    }

    // The program asks the session bus for the accessibility bus, as it does on a desktop
    // (Qt 6.4 given the address in its environment connects but never shows its windows).
    QProcessEnvironment ProgramEnvironment() const {
        QProcessEnvironment env = home_.Environment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.Address());
        env.remove(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"));
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }

    // A display of the test's own: no other test's meter shows there, nor finds this one's
    // window by its title.
    FramedDesktop desktop_;
    PrivateBus bus_;
    TempHome home_;
    QProcessEnvironment readerEnv_;
    QProcess program_;
};

TEST_F(AccessibilityTest, TheMainWindowNamesItsPictureButtonsDisplaysAndLamps) {
    StartProgram();
    const Reading reading = Read({"window:" + kMainTitle});
    ASSERT_EQ(reading.windows.size(), 1u) << reading.errors.toStdString();
    const std::vector<Node>& main = reading.windows[0];
    // The pin and the about button are pictures only; a new meter is kept on top, so the
    // button that ends it shows.
    for (const char* button : {"Stop Keeping On Top", "About", "Start", "Edit"}) {
        EXPECT_TRUE(Find(main, QStringLiteral("push button"), button)) << button;
    }
    // The followed display's caption is in brackets, as the window shows it.
    const QStringList labels = NamesOf(main, QStringLiteral("label"));
    for (const char* label : {"[Today Time]: 00:00:00", "Total Time: 00:00:00", "Total Calls: 0",
                              "Calls Today: 0", "Carrier off", "Prime time off"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label)))
            << label << " not among " << labels.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_FALSE(NamesOf(main, QStringLiteral("push button")).contains(QString()));
}

TEST_F(AccessibilityTest, ARunningSessionIsHeardAsItsDisplayChanges) {
    StartProgram();
    const Reading reading = Read({"window:" + kMainTitle, QStringLiteral("press:push button:Start"),
                                  QStringLiteral("renamed:[Today Time]: 00:")});
    ASSERT_EQ(reading.renamed.size(), 1) << reading.errors.toStdString();
    EXPECT_NE(reading.renamed[0], QStringLiteral("[Today Time]: 00:00:00"));
}

TEST_F(AccessibilityTest, TheEditSheetsEditsAndWeekdaysAreNamed) {
    StartProgram();
    const Reading reading = Read({"window:" + kMainTitle, QStringLiteral("press:push button:Edit"),
                                  "window:" + kSheetTitle, QStringLiteral("press:page tab:Prime"),
                                  "window:" + kSheetTitle});
    ASSERT_EQ(reading.windows.size(), 3u) << reading.errors.toStdString();
    const QString text = QStringLiteral("text");
    // The General page: edits named by the text before them, or by a name of their own.
    const std::vector<Node>& general = reading.windows[1];
    for (const char* name :
         {"Title", "Carrier Delay In Seconds", "Connection Or Program To Launch"}) {
        EXPECT_TRUE(Find(general, text, name)) << name;
    }
    EXPECT_FALSE(NamesOf(general, text).contains(QString()));

    const std::vector<Node>& prime = reading.windows[2];
    const QStringList boxes = NamesOf(prime, QStringLiteral("check box"));
    for (const char* day :
         {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
        EXPECT_TRUE(boxes.contains(QString::fromUtf8(day))) << day;
        EXPECT_TRUE(Find(prime, text, QStringLiteral("%1 Start Time").arg(day))) << day;
        EXPECT_TRUE(Find(prime, text, QStringLiteral("%1 End Time").arg(day))) << day;
    }
    EXPECT_TRUE(boxes.contains(QStringLiteral("Enable Prime Time Monitoring")));
    EXPECT_FALSE(NamesOf(prime, text).contains(QString()));
    EXPECT_FALSE(boxes.contains(QStringLiteral("S"))) << boxes.join(',').toStdString();
}

TEST_F(AccessibilityTest, TheFloatingWindowsTimeIsNamedByItsCaptionAndHeardAsItRuns) {
    // The window manager minimizes the main window, for which the floating window stands in.
    const FramedDesktop& desktop = desktop_;
    StartProgram("[GENERAL]\nMinimized=0\nFloatIcon=1\nEnabStrtSnd=0\nEnabStopSnd=0\n");
    std::optional<QString> main;
    ASSERT_TRUE(WaitUntil([&] {
        main = desktop.WindowNamed(kMainTitle);
        return main && desktop.Viewable(*main) && desktop.FrameExtents(*main);
    }));
    const Reading started =
        Read({"window:" + kMainTitle, QStringLiteral("press:push button:Start")});
    ASSERT_EQ(started.windows.size(), 1u) << started.errors.toStdString();
    desktop.Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), *main});

    // Captioned by the counter it follows, as the main window's display of it is.
    const Reading reading =
        Read({QStringLiteral("window:Today"), QStringLiteral("renamed:Today: 00:")});
    ASSERT_EQ(reading.windows.size(), 1u) << reading.errors.toStdString();
    const QStringList labels = NamesOf(reading.windows[0], QStringLiteral("label"));
    EXPECT_EQ(labels.filter(QRegularExpression(QStringLiteral("^Today: 00:0\\d:\\d\\d$"))).size(),
              1)
        << labels.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(reading.renamed.size(), 1) << reading.errors.toStdString();
    EXPECT_FALSE(labels.contains(reading.renamed[0]));
}

TEST_F(AccessibilityTest, TheDialUpEntryListIsNamed) {
    StartProgram(
        "[GENERAL]\nVersion=3.0\nNumEntries=1\nMinimized=0\nEnabStrtSnd=0\nEnabStopSnd=0\n"
        "[CONNECT1]\nTitle=ISP\nLaunchEnable=1\nLaunchNormPgm=0\n"
        "[LINUX]\nRemoteAccess=simulated\n");
    // The first Browse of the General page looks for the entry to launch.
    const Reading reading =
        Read({"window:" + kMainTitle, QStringLiteral("press:push button:Edit"),
              QStringLiteral("window:ISP Setup"), QStringLiteral("press:push button:Browse"),
              QStringLiteral("window:Dial-Up Networking Connections")});
    ASSERT_EQ(reading.windows.size(), 3u) << reading.errors.toStdString();
    const std::vector<Node>& entries = reading.windows[2];
    EXPECT_TRUE(Find(entries, QStringLiteral("list"), QStringLiteral("Connections")));
    EXPECT_TRUE(Find(entries, QStringLiteral("list item"), QStringLiteral("Simulated Modem")));
}

}  // namespace
