// The real program on a real X server, started and ended the ways a user does it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <vector>

#include "tests/desktop/framed_desktop.h"
#include "tests/support/temp_home.h"

namespace {

// The titles of the X server's top-level windows, as xwininfo lists them.
QString WindowTree() {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(5000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

// Whether a window of `program` has that title: other tests' meters on the same display show
// the same titles.
bool HasWindow(const QProcess& program, const QString& title) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                   QString::number(program.processId()), QStringLiteral("--name"),
                   '^' + QRegularExpression::escape(title) + '$'});
    xdotool.waitForFinished(5000);
    return !xdotool.readAllStandardOutput().trimmed().isEmpty();
}

bool WaitForWindow(const QProcess& program, const QString& title, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (HasWindow(program, title)) {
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

    void StartFirst() { StartAndWaitForWindow(first_); }
    // Starts the program in this test's home; it must show its window.
    void StartAndWaitForWindow(QProcess& program) {
        StartAndWaitForWindow(program, home_.Environment());
    }
    void StartAndWaitForWindow(QProcess& program, const QProcessEnvironment& env) {
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(DIALTALLY_BINARY), {});
        ASSERT_TRUE(program.waitForStarted(5000));
        const bool shown = WaitForWindow(program, QStringLiteral("Dialtally Max v1.1"), 20000);
        program.waitForReadyRead(100);
        ASSERT_TRUE(shown) << "state " << program.state()
                           << ", said: " << program.readAll().toStdString()
                           << "\nwindows: " << WindowTree().toStdString();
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

TEST_F(ProgramTest, AFailingSaveAtASignalIsToldAndEndsWithAnError) {
    ASSERT_TRUE(QDir().mkdir(ConfigFile()));  // a file that cannot be read is never saved over
    StartFirst();
    ::kill(static_cast<pid_t>(first_.processId()), SIGTERM);
    EXPECT_TRUE(WaitForWindow(first_, QStringLiteral("CONFIGURATION NOT SAVED"), 10000));
    // Nobody answers: the program ends all the same, a while later.
    ASSERT_TRUE(first_.waitForFinished(30000));
    EXPECT_EQ(first_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first_.exitCode(), 1);
    EXPECT_TRUE(first_.readAll().contains("dialtally: The configuration could not be saved"));
}

TEST_F(ProgramTest, AStaleSocketOfADeadInstanceIsCleared) {
    StartFirst();
    first_.kill();
    ASSERT_TRUE(first_.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(home_.Path() + QStringLiteral("/DIZ30-%1").arg(getuid())));
    // The next start finds only the dead one's socket, and takes its place.
    QProcess again;
    StartAndWaitForWindow(again);
    EXPECT_EQ(again.state(), QProcess::Running);
    again.kill();
    again.waitForFinished(5000);
}

// The processes that run in the test's home, but for this test itself: started by the program,
// since their environment names its program directory.
std::vector<pid_t> ProcessesIn(const QString& home) {
    const QByteArray mark = "DIALTALLY_HOME=" + home.toUtf8();
    std::vector<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
        QFile environment(QStringLiteral("/proc/") + entry + QStringLiteral("/environ"));
        if (number && pid != getpid() && environment.open(QIODevice::ReadOnly) &&
            environment.readAll().split('\0').contains(mark)) {
            found.push_back(pid);
        }
    }
    return found;
}

// Asked for a session bus that nothing names, the bus library would start one for the X
// display, and it would outlive the meter. The meter starts none, and says once that it has no
// bus.
TEST_F(ProgramTest, WithoutASessionBusNoneIsStartedAndNoneOutlivesTheMeter) {
    QProcessEnvironment env = home_.Environment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    StartAndWaitForWindow(first_, env);
    EXPECT_EQ(RunSecond({QStringLiteral("-x")}), 0);
    ASSERT_TRUE(first_.waitForFinished(10000));
    EXPECT_EQ(first_.exitCode(), 0);
    EXPECT_EQ(first_.readAll().count("dialtally: no session bus"), 1);
    const std::vector<pid_t> left = ProcessesIn(home_.Path());
    for (const pid_t pid : left) {
        ::kill(pid, SIGTERM);  // the test's own leftovers, so that they end with it
    }
    EXPECT_TRUE(left.empty()) << left.size() << " of the meter's processes outlived it";
}

// The process ids of the connections on the bus at `address`, as the bus tells them.
QStringList ConnectionPids(const QString& address) {
    const auto call = [&address](const QString& method, const QStringList& arguments) {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"),
                    QStringList{QStringLiteral("call"), QStringLiteral("--address"), address,
                                QStringLiteral("--dest"), QStringLiteral("org.freedesktop.DBus"),
                                QStringLiteral("--object-path"),
                                QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("--method"),
                                QStringLiteral("org.freedesktop.DBus.") + method} +
                        arguments);
        gdbus.waitForFinished(5000);
        return QString::fromUtf8(gdbus.readAllStandardOutput());
    };
    QStringList pids;
    static const QRegularExpression uniqueName(QStringLiteral("':[0-9.]+'"));
    static const QRegularExpression pid(QStringLiteral("uint32 ([0-9]+)"));
    for (auto names = uniqueName.globalMatch(call(QStringLiteral("ListNames"), {}));
         names.hasNext();) {
        const QString name = names.next().captured().remove('\'');
        pids << pid.match(call(QStringLiteral("GetConnectionUnixProcessID"), {name})).captured(1);
    }
    return pids;
}

// Where the environment names no bus, the session's bus in the runtime directory is the one.
TEST_F(ProgramTest, TheBusInTheRuntimeDirectoryIsTheSessionBus) {
    QProcess daemon;
    const QString address = QStringLiteral("unix:path=") + home_.Path() + QStringLiteral("/bus");
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--address=") + address, QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    QProcessEnvironment env = home_.Environment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    StartAndWaitForWindow(first_, env);
    const QString meter = QString::number(first_.processId());
    EXPECT_TRUE(dialtally::testing::WaitUntil([&] {
        return ConnectionPids(address).contains(meter);
    })) << ConnectionPids(address).join(' ').toStdString();
    first_.kill();
    first_.waitForFinished(5000);
    EXPECT_FALSE(first_.readAll().contains("no session bus"));
    daemon.terminate();
    daemon.waitForFinished(5000);
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

const QByteArray kWithCarrier =
    "serinfo:1.0\n0: uart:16550A port:000003F8 irq:4 tx:0 rx:0 RTS|CTS|DTR|DSR|CD\n";
const QByteArray kWithoutCarrier =
    "serinfo:1.0\n0: uart:16550A port:000003F8 irq:4 tx:0 rx:0 RTS|CTS|DTR|DSR\n";

// One setup "ISP" timed in automatic mode from the serial status table `table` (with the
// carrier present), started minimized.
void WriteCarrierSetup(const QString& configFile, const QString& table) {
    WriteText(table, kWithCarrier);
    WriteText(configFile,
              "[GENERAL]\nVersion=3.0\nNumEntries=1\nMode=0\nCarrierMode=1\n"
              "CDExit=0\nMinimized=1\nCmdLineMin=0\n[CONNECT1]\nTitle=ISP\n"
              "CDelay=0\n[LINUX]\nRemoteAccess=simulated\nSerialStatusTable=" +
                  table.toUtf8() + "\n");
}

// Automatic mode on a serial status table the test rewrites: the meter times exactly the
// connected period, and a signal during the next one still books it.
TEST_F(ProgramTest, AutomaticModeFollowsTheCarrierAndASignalBooksTheSession) {
    const QString table = home_.Path() + QStringLiteral("/serial");
    WriteCarrierSetup(ConfigFile(), table);
    first_.setProcessEnvironment(home_.Environment());
    first_.start(QStringLiteral(DIALTALLY_BINARY), {});
    ASSERT_TRUE(first_.waitForStarted(5000));
    // Minimized, the window's caption carries the time of today.
    ASSERT_TRUE(WaitForWindow(first_, QStringLiteral(" 00:00:02 Today"), 20000));

    WriteText(table, kWithoutCarrier);
    const QString log = home_.Path() + QStringLiteral("/DQX10.LOG");
    for (int waited = 0; waited < 20000 && !QFile::exists(log); waited += 100) {
        QThread::msleep(100);
    }
    ASSERT_TRUE(QFile::exists(log));
    WriteText(table, kWithCarrier);
    ASSERT_TRUE(WaitForWindow(first_, QStringLiteral(" 00:00:05 Today"), 20000));
    ::kill(static_cast<pid_t>(first_.processId()), SIGTERM);
    ASSERT_TRUE(first_.waitForFinished(10000));

    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString records = QString::fromUtf8(logFile.readAll());
    EXPECT_TRUE(records.contains(QStringLiteral("Call #1 ISP")));
    EXPECT_TRUE(records.contains(QStringLiteral("Call #2 ISP")));
    EXPECT_TRUE(Config().contains(QStringLiteral("TotalCalls=2")));
}

// Killed outright during a session, the meter books the session at its next start and says so.
TEST_F(ProgramTest, ASessionKilledWithSigkillIsRecoveredAtTheNextStart) {
    const QString table = home_.Path() + QStringLiteral("/serial");
    WriteCarrierSetup(ConfigFile(), table);
    first_.setProcessEnvironment(home_.Environment());
    first_.start(QStringLiteral(DIALTALLY_BINARY), {});
    ASSERT_TRUE(first_.waitForStarted(5000));
    ASSERT_TRUE(WaitForWindow(first_, QStringLiteral(" 00:00:02 Today"), 20000));
    first_.kill();
    ASSERT_TRUE(first_.waitForFinished(5000));
    EXPECT_FALSE(Config().contains(QStringLiteral("TotalCalls=1")));

    WriteText(table, kWithoutCarrier);
    first_.start(QStringLiteral(DIALTALLY_BINARY), {});
    ASSERT_TRUE(first_.waitForStarted(5000));
    ASSERT_TRUE(WaitForWindow(first_, QStringLiteral("SESSION RECOVERED"), 20000))
        << WindowTree().toStdString();
    EXPECT_TRUE(Config().contains(QStringLiteral("TotalCalls=1")));
    QFile logFile(home_.Path() + QStringLiteral("/DQX10.LOG"));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(logFile.readAll()).contains(QStringLiteral("Call #1 ISP")));
}

// xdotool's answer to `arguments`, after it has done what they say.
QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(10000);
    QThread::msleep(300);  // for the program to handle what was sent
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The user opens the Configure sheet from the main window's menu, changes a setting on two of
// its pages with the keyboard and presses OK: both reach the file at once.
TEST_F(ProgramTest, ChangesMadeOnTheConfigureSheetReachTheFile) {
    WriteText(ConfigFile(),
              "[GENERAL]\nVersion=3.0\nNumEntries=1\nMode=1\nMinimized=0\n"
              "[CONNECT1]\nTitle=ISP\n");
    StartFirst();
    const QString window = Xdotool({"search", "--all", "--pid", QString::number(first_.processId()),
                                    "--name", "^Dialtally Max v1.1$"})
                               .section('\n', 0, 0);
    ASSERT_FALSE(window.isEmpty());
    // A right click on the left time display, then "&Configure Dialog", "&General Page".
    Xdotool({"mousemove", "--window", window, "58", "81", "click", "3"});
    Xdotool({"key", "c"});
    Xdotool({"key", "g"});
    ASSERT_TRUE(WaitForWindow(first_, QStringLiteral("General Configuration"), 10000));
    const QString sheet = Xdotool({"search", "--all", "--pid", QString::number(first_.processId()),
                                   "--name", "^General Configuration$"});
    Xdotool({"windowfocus", "--sync", sheet});
    Xdotool({"key", "Down"});      // Manual to "Auto Detect Using COM:"
    Xdotool({"key", "ctrl+Tab"});  // the Start page
    Xdotool({"key", "space"});     // "Start Program Minimized As An Icon"
    Xdotool({"key", "Return"});    // OK
    for (int waited = 0; waited < 5000 && !Config().contains(QStringLiteral("Minimized=1"));
         waited += 100) {
        QThread::msleep(100);
    }
    EXPECT_TRUE(Config().contains(QStringLiteral("Mode=0"))) << Config().toStdString();
    EXPECT_TRUE(Config().contains(QStringLiteral("Minimized=1"))) << Config().toStdString();
}

// The running program captures text another program put on the clipboard.
TEST_F(ProgramTest, CapturesClipboardTextIntoItsFile) {
    const QString capture = home_.Path() + QStringLiteral("/captured.txt");
    WriteText(ConfigFile(),
              "[GENERAL]\nVersion=3.0\nNumEntries=1\nGrabber=1\nGrabCarrier=0\n"
              "GrabName=" +
                  capture.toUtf8() + "\n[CONNECT1]\nTitle=ISP\n");
    StartFirst();
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-quiet"), QStringLiteral("-i")});
    ASSERT_TRUE(xclip.waitForStarted(5000));
    xclip.write("dial 555-0199 for support");
    xclip.waitForBytesWritten(5000);  // no event loop here writes it for us
    xclip.closeWriteChannel();
    QString captured;
    for (int waited = 0; waited < 20000 && !captured.contains(QStringLiteral("555-0199"));
         waited += 100) {
        QThread::msleep(100);
        QFile file(capture);
        if (file.open(QIODevice::ReadOnly)) {
            captured = QString::fromUtf8(file.readAll());
        }
    }
    EXPECT_TRUE(captured.contains(QStringLiteral("dial 555-0199 for support")));
    // Taken, not copied: xclip has lost the clipboard and ended.
    EXPECT_TRUE(xclip.waitForFinished(10000));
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
