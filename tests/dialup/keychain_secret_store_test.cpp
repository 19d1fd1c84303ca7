// The keyring store against a real Secret Service: gnome-keyring-daemon on a private bus,
// unlocked by the test; and with no Secret Service at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/dialup/private_bus.h"

namespace dialtally {
namespace {

using testing::PrivateBus;

// One request of the store, made by a program of its own so that each finds the bus it is given.
QString Probe(const QProcessEnvironment& env, const QStringList& request) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(KEYRING_PROBE, request);
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return "timed out";
    }
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

class GnomeKeyring {
  public:
    GnomeKeyring() {
        if (QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty() || !bus_.Running()) {
            return;
        }
        env_ = bus_.Environment();
        env_.insert("HOME", home_.path());
        env_.insert("XDG_DATA_HOME", home_.path() + "/data");
        env_.insert("XDG_CONFIG_HOME", home_.path() + "/config");
        env_.insert("XDG_RUNTIME_DIR", home_.path());
        env_.remove("XDG_CURRENT_DESKTOP");
        // --unlock reads the login keyring's password on standard input and creates the keyring.
        started_ = bus_.StartService("sh",
                                     {"-c",
                                      "printf test-unlock | exec gnome-keyring-daemon "
                                      "--foreground --components=secrets --unlock"},
                                     "org.freedesktop.secrets", env_);
    }
    bool Started() const { return started_; }
    const QProcessEnvironment& Environment() const { return env_; }
    // Whether any file of the keyring holds `text` as it is.
    bool FilesContain(const QByteArray& text) const {
        QDirIterator files(home_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) {
                return true;
            }
        }
        return false;
    }

  private:
    PrivateBus bus_;
    QTemporaryDir home_;
    QProcessEnvironment env_;
    bool started_ = false;
};

TEST(KeychainSecretStore, KeepsSecretsInTheKeyringAndNotInTheClear) {
    GnomeKeyring keyring;
    if (!keyring.Started()) {
        GTEST_SKIP() << "gnome-keyring-daemon could not start on a private bus";
    }
    const QProcessEnvironment& env = keyring.Environment();
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", ""}), "not-found");
    EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "pw-4711-secret"}), "done");
    EXPECT_EQ(Probe(env, {"write", "Home/Mobile", "another-one"}), "done");
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", "pw-4711-secret"}), "same");
    EXPECT_EQ(Probe(env, {"read", "Home/Mobile", "another-one"}), "same");
    EXPECT_FALSE(keyring.FilesContain("pw-4711-secret"));
    EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "changed"}), "done");
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", "changed"}), "same");
    EXPECT_EQ(Probe(env, {"remove", "Work/Mobile"}), "done");
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", ""}), "not-found");
    EXPECT_EQ(Probe(env, {"read", "Home/Mobile", "another-one"}), "same");
}

TEST(KeychainSecretStore, WithoutASecretServiceItSaysSoAndKeepsNothing) {
    QTemporaryDir home;
    PrivateBus emptyBus;
    ASSERT_TRUE(emptyBus.Running());
    QProcessEnvironment noBus = QProcessEnvironment::systemEnvironment();
    noBus.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.path() + "/no-bus");
    const struct {
        const char* what;
        QProcessEnvironment env;
    } cases[] = {{"no session bus", noBus}, {"a bus without a keyring", emptyBus.Environment()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = c.env;
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "pw-4711-secret"}), "no-keyring");
        // Where the bus is there but the service is not, a lookup only finds nothing; the keeper
        // treats both alike.
        const QString read = Probe(env, {"read", "Work/Mobile", ""});
        EXPECT_TRUE(read == "no-keyring" || read == "not-found") << read.toStdString();
    }
    // QtKeychain's clear-text fallback stays off.
    QDirIterator files(home.path(), QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}

}  // namespace
}  // namespace dialtally
