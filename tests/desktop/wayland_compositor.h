#pragma once

// A Wayland session of the test's own: Debian's weston on its headless backend in the test's
// runtime directory, with or without Xwayland, and the compositor's own view of the windows it
// shows (its debug protocol's scene graph), since no Wayland client may look at another's.
#include <sys/prctl.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <csignal>
#include <vector>

#include "tests/desktop/framed_desktop.h"

namespace dialtally::testing {

// A window the compositor shows as a Wayland client's own top-level.
struct WaylandToplevel {
    qint64 pid;
    QString title;
    QString appId;
};

class WestonSession {
  public:
    enum class Xwayland { Without, With };

    static bool Installed() {
        return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("weston-debug")).isEmpty();
    }

    // `runtimeDir` is the session's XDG_RUNTIME_DIR (mode 0700), where the socket goes.
    WestonSession(const QString& runtimeDir, Xwayland xwayland)
        : runtimeDir_(runtimeDir), log_(runtimeDir + QStringLiteral("/weston.log")) {
        QFile::remove(log_);  // weston adds to a log it finds
        weston_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
            env.remove(QString::fromLatin1(name));
        }
        weston_.setProcessEnvironment(env);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--socket=") + socket_, QStringLiteral("--no-config"),
                              QStringLiteral("--idle-time=0"),
                              // The debug protocol, for the scene graph.
                              QStringLiteral("--debug"), QStringLiteral("--log=") + log_};
        if (xwayland == Xwayland::With) {
            arguments << QStringLiteral("--xwayland");
        }
        weston_.start(QStringLiteral("weston"), arguments);
        const QString socket = runtimeDir_ + '/' + socket_;
        const bool listening = weston_.waitForStarted(10000) &&
                               WaitUntil([&] { return QFile::exists(socket); }, 30000);
        if (listening && xwayland == Xwayland::With) {
            // Weston starts Xwayland when the first X client comes, on the display it names.
            static const QRegularExpression named(
                QStringLiteral("xserver listening on display (:\\d+)"));
            WaitUntil([&] { return named.match(Log()).hasMatch(); }, 30000);
            xDisplay_ = named.match(Log()).captured(1);
        }
        ready_ = listening && (xwayland == Xwayland::Without || !xDisplay_.isEmpty());
    }
    ~WestonSession() {
        weston_.terminate();
        if (!weston_.waitForFinished(10000)) {
            weston_.kill();
            weston_.waitForFinished(5000);
        }
    }
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    bool Ready() const { return ready_; }
    // Xwayland's display, empty without it.
    const QString& XDisplay() const { return xDisplay_; }
    QString Log() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A program's environment in this session: as a Wayland desktop sets it, with DISPLAY only
    // where Xwayland runs.
    void PutInto(QProcessEnvironment& env) const {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        if (xDisplay_.isEmpty()) {
            env.remove(QStringLiteral("DISPLAY"));
        } else {
            env.insert(QStringLiteral("DISPLAY"), xDisplay_);
        }
    }

    // The scene graph as the compositor prints it.
    QString SceneGraph() const {
        QProcess debug;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        PutInto(env);
        debug.setProcessEnvironment(env);
        debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
        debug.waitForFinished(10000);
        return QString::fromUtf8(debug.readAllStandardOutput());
    }
    // The Wayland top-levels the compositor has mapped: a view of theirs is in its scene.
    std::vector<WaylandToplevel> Toplevels() const {
        static const QRegularExpression view(QStringLiteral(
            "role xdg_toplevel, PID (\\d+), surface ID \\d+, top-level window '(.*)' of (\\S+),"));
        std::vector<WaylandToplevel> found;
        for (auto match = view.globalMatch(SceneGraph()); match.hasNext();) {
            const QRegularExpressionMatch one = match.next();
            found.push_back({one.captured(1).toLongLong(), one.captured(2), one.captured(3)});
        }
        return found;
    }
    std::optional<WaylandToplevel> ToplevelOf(qint64 pid) const {
        for (const WaylandToplevel& toplevel : Toplevels()) {
            if (toplevel.pid == pid) {
                return toplevel;
            }
        }
        return std::nullopt;
    }

  private:
    QString runtimeDir_;
    QString log_;
    QString socket_ = QStringLiteral("wayland-test");
    QString xDisplay_;
    QProcess weston_;
    bool ready_ = false;
};

}  // namespace dialtally::testing
