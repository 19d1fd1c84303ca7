#pragma once

#include <signal.h>
#include <sys/prctl.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

namespace dialtally::testing {

// A bus daemon of the test's own, never the machine's system or session bus, with the services
// a test starts on it; all of them end with the rig.
class PrivateBus {
  public:
    PrivateBus() {
        EndWithTheTest(daemon_);
        // No service is started on demand: a test's bus has just what the test puts on it,
        // never one of the machine's own daemons (a keyring that would wait for a display).
        config_.open();
        config_.write(
            "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        config_.flush();
        daemon_.start("dbus-daemon",
                      {"--config-file=" + config_.fileName(), "--nofork", "--print-address=1"});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(10000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus() {
        for (const QString& name : names_) {
            QDBusConnection::disconnectFromBus(name);
        }
        StopServices();
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Running() const { return !address_.isEmpty(); }
    const QString& Address() const { return address_; }

    // The environment in which a started program finds this bus as its session bus.
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        env.remove("DBUS_SYSTEM_BUS_ADDRESS");
        return env;
    }

    // A connection to the bus; each `peer` is a program of its own to the others.
    QDBusConnection Connection(const QString& peer = "main") {
        const QString name = name_ + peer;
        if (!names_.contains(name)) {
            names_.append(name);
        }
        return QDBusConnection::connectToBus(address_, name);
    }

    // Starts a service and waits until it owns `busName`.
    bool StartService(const QString& program, const QStringList& arguments, const QString& busName,
                      const QProcessEnvironment& env) {
        auto& service = services_.emplace_back(std::make_unique<QProcess>());
        EndWithTheTest(*service);
        service->setProcessEnvironment(env);
        service->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service->setStandardOutputFile(QProcess::nullDevice());
        service->start(program, arguments);
        if (!service->waitForStarted()) {
            return false;
        }
        QDBusConnection bus = Connection("watch");
        return QTest::qWaitFor(
                   [&] {
                       return bus.interface()->isServiceRegistered(busName).value() ||
                              service->state() == QProcess::NotRunning;
                   },
                   20000) &&
               service->state() == QProcess::Running;
    }

    void StopServices() {
        for (auto& service : services_) {
            service->terminate();
            service->waitForFinished(5000);
        }
        services_.clear();
    }

  private:
    QTemporaryFile config_;
    // A test that crashes leaves no daemon behind on a machine that others share.
    static void EndWithTheTest(QProcess& process) {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }

    QProcess daemon_;
    QString address_;
    const QString name_ =
        "dialtally-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "-";
    QStringList names_;
    std::vector<std::unique_ptr<QProcess>> services_;
};

}  // namespace dialtally::testing
