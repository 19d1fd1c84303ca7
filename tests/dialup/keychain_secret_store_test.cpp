// The keyring store against a real Secret Service: gnome-keyring-daemon on a private bus,
// unlocked, locked or not yet made, with a stand-in for the user at its prompts; a bus with no
// Secret Service; and one whose Secret Service never answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/dialup/gnome_keyring.h"

namespace dialtally {
namespace {

using testing::GnomeKeyring;
using testing::PrivateBus;

// Requests of the store, asked together by a program of its own so that each finds the bus it
// is given; its answers, one a line, as they came.
std::string Probe(const QProcessEnvironment& env, const QStringList& requests) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(KEYRING_PROBE, requests);
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        return "timed out";
    }
    std::string said = probe.readAllStandardOutput().trimmed().toStdString();
    // A probe that crashed, or that a sanitizer stopped, has not answered as it should.
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        said += " (ended with " + std::to_string(probe.exitCode()) + ")";
    }
    return said;
}

// The bound on silence, short here: every prompt is answered well after it.
constexpr int kShortBoundMs = 300;
constexpr int kUserTakesMs = 1500;

QProcessEnvironment WithShortBound(QProcessEnvironment env) {
    env.insert("KEYRING_PROBE_WAIT_MS", QString::number(kShortBoundMs));
    return env;
}

#define SKIP_WITHOUT(keyring)                                                    \
    if (!(keyring).Started()) {                                                  \
        GTEST_SKIP() << "gnome-keyring-daemon could not start on a private bus"; \
    }

TEST(KeychainSecretStore, KeepsSecretsInTheKeyringAndNotInTheClear) {
    GnomeKeyring keyring;
    SKIP_WITHOUT(keyring);
    const QProcessEnvironment& env = keyring.Environment();
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", ""}), "0 not-found");
    EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "pw-4711-secret"}), "0 done");
    EXPECT_EQ(Probe(env, {"write", "Home/Mobile", "another-one"}), "0 done");
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", "pw-4711-secret"}), "0 same");
    EXPECT_EQ(Probe(env, {"read", "Home/Mobile", "another-one"}), "0 same");
    EXPECT_FALSE(keyring.FilesContain("pw-4711-secret"));
    EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "changed"}), "0 done");
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", "changed"}), "0 same");
    EXPECT_EQ(Probe(env, {"remove", "Work/Mobile"}), "0 done");
    EXPECT_EQ(Probe(env, {"read", "Work/Mobile", ""}), "0 not-found");
    EXPECT_EQ(Probe(env, {"read", "Home/Mobile", "another-one"}), "0 same");
    EXPECT_EQ(keyring.PromptsShown(), "");
}

// Each later request sees what the earlier ones did: they are answered in turn, once each.
TEST(KeychainSecretStore, RequestsAskedTogetherAreAnsweredInTheirOrderOnceEach) {
    GnomeKeyring keyring;
    SKIP_WITHOUT(keyring);
    EXPECT_EQ(Probe(keyring.Environment(), {"read",
                                            "Work/Mobile",
                                            "",
                                            ",",
                                            "write",
                                            "Work/Mobile",
                                            "first",
                                            ",",
                                            "read",
                                            "Work/Mobile",
                                            "first",
                                            ",",
                                            "write",
                                            "Work/Mobile",
                                            "again",
                                            ",",
                                            "read",
                                            "Work/Mobile",
                                            "again",
                                            ",",
                                            "remove",
                                            "Work/Mobile",
                                            ",",
                                            "read",
                                            "Work/Mobile",
                                            ""}),
              "0 not-found\n1 done\n2 same\n3 done\n4 same\n5 done\n6 not-found");
}

// The user takes longer at the prompt than the keyring may stay silent: the requests wait.
TEST(KeychainSecretStore, AKeyringThatPromptsIsWaitedForUntilTheUserAnswers) {
    const struct {
        const char* what;
        GnomeKeyring::State state;
        QString password;
    } cases[] = {{"locked", GnomeKeyring::State::Locked, "test-unlock"},
                 {"not yet made", GnomeKeyring::State::NotCreated, "a-new-keyring"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GnomeKeyring keyring(c.state);
        SKIP_WITHOUT(keyring);
        ASSERT_TRUE(keyring.AnswerPrompts({"password:" + c.password}, kUserTakesMs));
        EXPECT_EQ(Probe(WithShortBound(keyring.Environment()),
                        {"write", "Work/Mobile", "pw-4711-secret", ",", "read", "Work/Mobile",
                         "pw-4711-secret"}),
                  "0 done\n1 same");
        // One prompt: the keyring stays open for the request after it.
        EXPECT_EQ(keyring.PromptsShown(), "password\n");
        EXPECT_FALSE(keyring.FilesContain("pw-4711-secret"));
    }
}

TEST(KeychainSecretStore, APromptTheUserCancelsKeepsNothing) {
    GnomeKeyring keyring(GnomeKeyring::State::Locked);
    SKIP_WITHOUT(keyring);
    ASSERT_TRUE(keyring.AnswerPrompts({"cancel"}, kUserTakesMs));
    // A declined write is no keyring to the caller; the keyring's client library reads a
    // declined unlock as nothing found.
    EXPECT_EQ(Probe(WithShortBound(keyring.Environment()),
                    {"write", "Work/Mobile", "pw-4711-secret", ",", "read", "Work/Mobile", ""}),
              "0 no-keyring\n1 not-found");
    // The read finds nothing locked to open, and asks nothing.
    EXPECT_EQ(keyring.PromptsShown(), "password\n");
    EXPECT_FALSE(keyring.FilesContain("pw-4711-secret"));
}

// The store goes while the user is still at the prompt: its requests are answered then, and the
// keyring's answer that comes after finds nothing to call.
TEST(KeychainSecretStore, AStoreThatGoesAnswersItsRequestsOutAsNoKeyring) {
    GnomeKeyring keyring(GnomeKeyring::State::Locked);
    SKIP_WITHOUT(keyring);
    ASSERT_TRUE(keyring.AnswerPrompts({"password:test-unlock"}, kUserTakesMs));
    QProcessEnvironment env = WithShortBound(keyring.Environment());
    env.insert("KEYRING_PROBE_DROP_AFTER_MS", QString::number(kUserTakesMs / 3));
    env.insert("KEYRING_PROBE_LINGER_MS", QString::number(2 * kUserTakesMs));
    EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "pw-4711-secret", ",", "read", "Work/Mobile",
                          "pw-4711-secret"}),
              "0 no-keyring\n1 no-keyring");
    EXPECT_EQ(keyring.PromptsShown(), "password\n");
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
        EXPECT_EQ(Probe(env, {"write", "Work/Mobile", "pw-4711-secret", ",", "read", "Work/Mobile",
                              "", ",", "remove", "Work/Mobile"}),
                  "0 no-keyring\n1 no-keyring\n2 no-keyring");
    }
    // QtKeychain's clear-text fallback stays off.
    QDirIterator files(home.path(), QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}

TEST(KeychainSecretStore, AKeyringThatHoldsItsNameButNeverAnswersIsGivenUp) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Running());
    ASSERT_TRUE(bus.StartService(DBUSMOCK_PYTHON,
                                 {"-m", "dbusmock", "org.freedesktop.secrets",
                                  "/org/freedesktop/secrets", "org.freedesktop.Secret.Service"},
                                 "org.freedesktop.secrets", bus.Environment()));
    const uint owner = bus.Connection().interface()->servicePid("org.freedesktop.secrets").value();
    ASSERT_GT(owner, 0U);
    ::kill(static_cast<pid_t>(owner), SIGSTOP);
    QTemporaryDir home;
    QProcessEnvironment env = WithShortBound(bus.Environment());
    env.insert("HOME", home.path());
    // Without the bound the bus would answer only after its own timeouts, past the probe's
    // limit.
    EXPECT_EQ(
        Probe(env, {"write", "Work/Mobile", "pw-4711-secret", ",", "read", "Work/Mobile", ""}),
        "0 no-keyring\n1 no-keyring");
    ::kill(static_cast<pid_t>(owner), SIGCONT);
}

}  // namespace
}  // namespace dialtally
