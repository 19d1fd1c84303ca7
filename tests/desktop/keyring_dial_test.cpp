// Launch dials the simulated modem in the whole program, on a desktop of its own whose keyring
// is a real gnome-keyring-daemon, locked: the keyring's unlock prompt stays up for longer than
// the keyring may stay silent, the user answers it, and the call goes on with the password the
// keyring now keeps. The meter runs on the test's clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "dialup/dial_password_keeper.h"
#include "platform/qt/keychain_secret_store.h"
#include "tests/desktop/dial_up_setup.h"
#include "tests/desktop/x_input.h"
#include "tests/dialup/gnome_keyring.h"
#include "tests/support/program_rig.h"
#include "tests/ui/qt_printers.h"
#include "ui/main_dialog_ids.h"

namespace dialtally::testing {
namespace {

// The user reads the prompt and types the password: longer than the bound on silence.
constexpr int kUserTakesMs = static_cast<int>(kKeyringAnswerWithin.count()) + 2000;
constexpr int kCallTimeoutMs = kUserTakesMs + 30000;

class KeyringDialTest : public ::testing::Test, protected ProgramRig {};

std::optional<SecretAnswer> ReadBack(const std::string& key) {
    KeychainSecretStore keyring;
    std::optional<SecretAnswer> answer;
    keyring.AskRead(key, [&](const SecretAnswer& given) { answer = given; });
    return QTest::qWaitFor([&] { return answer.has_value(); }, kXStepTimeoutMs) ? answer
                                                                                : std::nullopt;
}

TEST_F(KeyringDialTest, ALockedKeyringIsOpenedByTheUserAndTheCallIsTimed) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    // Left running to the end of the process: the keyring's client library keeps its bus
    // connection for the process's life, and ends the process when that bus goes.
    static auto* const keyring = new GnomeKeyring(GnomeKeyring::State::Locked);
    if (!keyring->Started()) {
        GTEST_SKIP() << "gnome-keyring-daemon could not start on a private bus";
    }
    ASSERT_TRUE(keyring->AnswerPrompts({"password:test-unlock"}, kUserTakesMs));
    qputenv("DBUS_SESSION_BUS_ADDRESS", keyring->BusAddress().toLocal8Bit());

    // From an older file: the scrambled password moves into the keyring as the dialog opens.
    const std::string scrambled = Scrambled("secret");
    ASSERT_EQ(scrambled.find_first_of("\r\n"), std::string::npos);
    WriteConfig(DialUpSetup(scrambled, "", "connect 1 28800"));
    auto app = Start();
    RunFor(1);
    CMainDlg& window = app->MainDialog();
    const auto* launch = window.Control<QPushButton>(main_dialog::kLaunch);
    ASSERT_TRUE(Framed(window));
    ASSERT_EQ(launch->text(), QStringLiteral("Launch"));

    ClickOn(*launch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch->text() == QStringLiteral("Hang Up"); },
                                kCallTimeoutMs))
        << "Launch reads " << launch->text().toStdString()
        << "; boxes shown: " << ::testing::PrintToString(boxes_.captions)
        << "; prompts shown: " << keyring->PromptsShown();
    EXPECT_EQ(keyring->PromptsShown(), "password\n");

    const auto* session = window.Control<QLabel>(main_dialog::kLeftDisplay);
    Ticks(1);
    EXPECT_TRUE(app->Account().Timing());
    Ticks(60);
    EXPECT_EQ(session->text(), QStringLiteral(" 00:00:59"));
    ClickOn(*launch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch->text() == QStringLiteral("Launch"); },
                                kXStepTimeoutMs))
        << "Launch reads " << launch->text().toStdString();
    Ticks(1);
    EXPECT_FALSE(app->Account().Timing());
    EXPECT_EQ(app->Setups().Entry(0).TotalCalls, 1);

    EXPECT_EQ(boxes_.captions, std::vector<std::string>{});
    const std::optional<SecretAnswer> kept = ReadBack(DialPasswordKey("ISP", "Simulated Modem"));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->result, SecretResult::Done);
    EXPECT_EQ(kept->secret, "secret");
    EXPECT_EQ(ConfigFile().find("Password=" + scrambled), std::string::npos) << ConfigFile();
}

}  // namespace
}  // namespace dialtally::testing

int main(int argc, char** argv) {
    return dialtally::testing::RunOnFramedDesktop(argc, argv);
}
