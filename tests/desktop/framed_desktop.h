#pragma once

// An X server of the test's own with a real window manager and, where asked, a real tray
// host; and the few looks at its windows that the tests take with the X utilities.
#include <sys/prctl.h>

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QThread>
#include <csignal>
#include <functional>
#include <optional>

namespace dialtally::testing {

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

inline QString RunOn(const QString& program, const QStringList& arguments, const QString& display) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Polls until `done` holds or the time is up; says whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (done()) {
            return true;
        }
        QThread::msleep(100);
    }
    return done();
}

// Where a desktop shows notification-area icons: nowhere, in trayer's panel (the X tray), or
// in a StatusNotifierItem host on a session bus of the desktop's own.
enum class TrayHost { None, XEmbed, StatusNotifier };

// Xvfb with openbox on it, and the tray host asked for; all ended with the test.
class FramedDesktop {
  public:
    explicit FramedDesktop(TrayHost tray = TrayHost::None,
                           QSize screen = QSize(kScreenWidth, kScreenHeight)) {
        for (QProcess* p : {&xvfb_, &openbox_, &bus_, &watcher_, &tray_}) {
            EndsWithTheTest(*p);
        }
        // Xvfb picks a free display and names it on its standard output.
        xvfb_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"),
                     QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb_.waitForStarted(5000) || !xvfb_.waitForReadyRead(10000)) {
            return;
        }
        display_ = ':' + QString::fromUtf8(xvfb_.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        openbox_.setProcessEnvironment(env);
        openbox_.start(QStringLiteral("openbox"), {});
        const bool framed = WaitUntil([this] {
            return RunOn(QStringLiteral("xprop"),
                         {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                         display_)
                .contains(QStringLiteral("window id"));
        });
        if (!framed || tray == TrayHost::None) {
            ready_ = framed;
            return;
        }
        ready_ = tray == TrayHost::XEmbed ? StartXEmbedTray(env) : StartStatusNotifierHost(env);
    }
    ~FramedDesktop() {
        for (QProcess* p : {&tray_, &watcher_, &bus_, &openbox_, &xvfb_}) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    bool Ready() const { return ready_; }
    const QString& Display() const { return display_; }
    // The desktop's session bus, when its tray host is on one.
    const QString& BusAddress() const { return busAddress_; }
    // A program's environment for this desktop: its display, and its session bus or none, so
    // that its icon goes to this desktop's tray host and no other.
    void PutInto(QProcessEnvironment& env) const {
        env.insert(QStringLiteral("DISPLAY"), display_);
        if (busAddress_.isEmpty()) {
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        } else {
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        }
    }
    // A call on the desktop's session bus, as gdbus prints its answer.
    QString BusCall(const QStringList& arguments) const {
        QProcess gdbus;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        PutInto(env);
        gdbus.setProcessEnvironment(env);
        gdbus.start(QStringLiteral("gdbus"),
                    QStringList{QStringLiteral("call"), QStringLiteral("--session")} + arguments);
        gdbus.waitForFinished(5000);
        return QString::fromUtf8(gdbus.readAllStandardOutput());
    }
    QString WatcherProperty(const QString& name) const {
        return BusCall({QStringLiteral("--dest"), QStringLiteral("org.kde.StatusNotifierWatcher"),
                        QStringLiteral("--object-path"), QStringLiteral("/StatusNotifierWatcher"),
                        QStringLiteral("--method"),
                        QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                        QStringLiteral("org.kde.StatusNotifierWatcher"), name});
    }

    QString Run(const QString& program, const QStringList& arguments) const {
        return RunOn(program, arguments, display_);
    }
    QString Tree() const {
        return Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    }
    // The first window whose WM_NAME is exactly `title`, and optionally whose class pair is
    // `classes` as xwininfo writes it.
    std::optional<QString> WindowNamed(const QString& title, const QString& classes = {}) const {
        const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"") +
                                      QRegularExpression::escape(title) + QStringLiteral("\": ") +
                                      QRegularExpression::escape(classes));
        const QRegularExpressionMatch match = line.match(Tree());
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        return match.captured(1);
    }
    bool Viewable(const QString& id) const {
        return Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
            .contains(QStringLiteral("IsViewable"));
    }
    // The window's outer rectangle: its client area and the frame extents the window manager
    // put around it.
    std::optional<QRect> FrameOf(const QString& id) const {
        const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        const auto number = [&](const char* label) {
            const QRegularExpression field(QString::fromLatin1(label) +
                                           QStringLiteral(":\\s+(-?\\d+)"));
            return field.match(info).captured(1).toInt();
        };
        const std::optional<QMargins> e = FrameExtents(id);
        if (!e) {
            return std::nullopt;
        }
        return QRect(
            number("Absolute upper-left X") - e->left(), number("Absolute upper-left Y") - e->top(),
            number("Width") + e->left() + e->right(), number("Height") + e->top() + e->bottom());
    }
    std::optional<QMargins> FrameExtents(const QString& id) const {
        const QString extents =
            Run(QStringLiteral("xprop"),
                {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
        const QRegularExpressionMatch e =
            QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
        if (!e.hasMatch()) {
            return std::nullopt;
        }
        return QMargins(e.captured(1).toInt(), e.captured(3).toInt(), e.captured(2).toInt(),
                        e.captured(4).toInt());
    }

  private:
    // A test that crashes leaves no X server or helper of its desktop behind.
    static void EndsWithTheTest(QProcess& process) {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    bool StartXEmbedTray(const QProcessEnvironment& env) {
        tray_.setProcessEnvironment(env);
        tray_.start(QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                     QStringLiteral("right"), QStringLiteral("--widthtype"),
                     QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")});
        return tray_.waitForStarted(5000) && WaitUntil([this] {
                   return Tree().contains(QStringLiteral("(\"panel\" \"trayer\")"));
               });
    }
    // A session bus of its own, the watcher that items register with, and a host that shows
    // them in a bar of its own.
    bool StartStatusNotifierHost(QProcessEnvironment env) {
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        if (!bus_.waitForStarted(5000) || !bus_.waitForReadyRead(5000)) {
            return false;
        }
        busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
        PutInto(env);
        watcher_.setProcessEnvironment(env);
        watcher_.start(QStringLiteral("status-notifier-watcher"), {});
        tray_.setProcessEnvironment(env);
        tray_.start(QStringLiteral("gtk-sni-tray-standalone"), {});
        return watcher_.waitForStarted(5000) && tray_.waitForStarted(5000) && WaitUntil([this] {
                   return WatcherProperty(QStringLiteral("IsStatusNotifierHostRegistered"))
                       .contains(QStringLiteral("true"));
               });
    }

    QProcess xvfb_;
    QProcess openbox_;
    QProcess bus_;
    QProcess watcher_;
    QProcess tray_;
    QString display_;
    QString busAddress_;
    bool ready_ = false;
};

}  // namespace dialtally::testing
