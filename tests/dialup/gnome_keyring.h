#pragma once

#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "tests/dialup/private_bus.h"

namespace dialtally::testing {

// A real gnome-keyring-daemon on a bus of the test's own, in a home of its own, and the user at
// its prompts: a stand-in for the desktop's prompter that answers as a user would.
class GnomeKeyring {
  public:
    // Unlocked: the login keyring exists and is open. Locked: it exists and asks for its
    // password, "test-unlock", before it gives or takes a secret. NotCreated: there is no
    // keyring yet; the first write asks for the new keyring's password.
    enum class State { Unlocked, Locked, NotCreated };

    explicit GnomeKeyring(State state = State::Unlocked) {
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
        const QString daemon = "exec gnome-keyring-daemon --foreground --components=secrets";
        started_ = bus_.StartService(
            "sh",
            {"-c",
             state == State::NotCreated ? daemon : "printf test-unlock | " + daemon + " --unlock"},
            "org.freedesktop.secrets", env_);
        if (started_ && state == State::Locked) {
            QDBusMessage lock = QDBusMessage::createMethodCall(
                "org.freedesktop.secrets", "/org/freedesktop/secrets",
                "org.freedesktop.Secret.Service", "Lock");
            lock << QVariant::fromValue(QList<QDBusObjectPath>{
                QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
            started_ = bus_.Connection().call(lock).type() == QDBusMessage::ReplyMessage;
        }
    }
    bool Started() const { return started_; }
    const QProcessEnvironment& Environment() const { return env_; }
    QString BusAddress() const { return bus_.Address(); }

    // The user at the prompts: each prompt is answered `afterMs` after it shows, with the next
    // of `answers` ("password:TEXT" or "cancel"; cancel once they run out).
    bool AnswerPrompts(const QStringList& answers, int afterMs) {
        return bus_.StartService(DBUSMOCK_PYTHON,
                                 QStringList{KEYRING_PROMPTER, "--after-ms",
                                             QString::number(afterMs), "--log", PromptLog()} +
                                     answers,
                                 "org.gnome.keyring.SystemPrompter", env_);
    }
    // The types of the prompts shown so far, one a line.
    std::string PromptsShown() const {
        QFile log(PromptLog());
        return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string();
    }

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
    QString PromptLog() const { return home_.path() + "/prompts.log"; }

    PrivateBus bus_;
    QTemporaryDir home_;
    QProcessEnvironment env_;
    bool started_ = false;
};

}  // namespace dialtally::testing
