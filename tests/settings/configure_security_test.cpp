// The Configure sheet's Security page: which locks are on, and what becomes of the password.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "config/lock_password.h"
#include "settings/cfg_security_ids.h"
#include "tests/settings/configure_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

class ConfigureSecurityPage : public ::testing::Test {
  protected:
    // Stores the hash, as the settings do, never the plain text. It can be called repeatedly in a
    // test, since each call builds a new sheet.
    void Open(int32_t p1, int32_t p2, const std::string& password) {
        rig.settings.P1 = p1;
        rig.settings.P2 = p2;
        rig.settings.P3 = LockPassword::Hash(password);
        rig.Open(kSecurity);
    }
    // Looked up on each call, because a pointer kept across Open would belong to a sheet that is
    // gone.
    QLineEdit* Password() const { return rig.On<QLineEdit>(cfg_security::kPassword); }
    ConfigureRig rig;
};

TEST_F(ConfigureSecurityPage, ThePasswordIsOfferedWhileEitherSheetIsLocked) {
    using namespace cfg_security;
    struct Case {
        int32_t p1, p2;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.p1 << c.p2);
        Open(c.p1, c.p2, "Secret");
        EXPECT_EQ(rig.Checked(kConfigureLocked), c.p1 == 1);
        EXPECT_EQ(rig.Checked(kEditLocked), c.p2 == 1);
        EXPECT_EQ(Password()->text(), "") << "the stored password is never shown";
        EXPECT_EQ(Password()->echoMode(), QLineEdit::Password);
        const bool locked = c.p1 == 1 || c.p2 == 1;
        EXPECT_EQ(rig.Enabled(kPassword), locked);
        EXPECT_EQ(rig.Enabled(kPasswordLabel), locked);
        // Whatever the other box says, the Configure lock alone asks for the password.
        if (c.p1 == 0) {
            // Turns the Configure lock on where it was off, so the field must be enabled in all
            // four cases, including the one that opened with both locks off.
            rig.Click(kConfigureLocked);
        }
        EXPECT_TRUE(rig.Enabled(kPassword));
        EXPECT_TRUE(rig.Enabled(kPasswordLabel));
    }
    // With the Edit lock off as well, removing the one remaining lock must grey the field and its
    // label.
    Open(1, 0, "Secret");
    rig.Click(kConfigureLocked);
    EXPECT_FALSE(rig.Enabled(kPassword));
    EXPECT_FALSE(rig.Enabled(kPasswordLabel));
}

// The field always opens empty, so an empty field at OK has to mean "unchanged". Turning on the
// second lock must not disturb the stored hash.
TEST_F(ConfigureSecurityPage, AnEmptyFieldKeepsThePasswordAndANewOneIsStoredAsItsHash) {
    using namespace cfg_security;
    Open(1, 0, "Secret");
    const std::string stored = rig.settings.P3;
    rig.Click(kEditLocked);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.P1, 1);
    EXPECT_EQ(rig.settings.P2, 1);
    EXPECT_EQ(rig.settings.P3, stored);

    rig.Open(kSecurity);
    const std::string full(32, 'k');
    Password()->setText(QString::fromStdString(full));
    ASSERT_TRUE(rig.Ok());
    EXPECT_NE(rig.settings.P3.find("$argon2"), std::string::npos);
    EXPECT_TRUE(LockPassword::Matches(rig.settings.P3, full)) << "all 32 characters count";
    // The first 31 characters alone must not match, which shows that the last one went into the
    // hash.
    EXPECT_FALSE(LockPassword::Matches(rig.settings.P3, full.substr(0, 31)));
}

// Turning away and back gives the page the chance to take in "Other". Clearing the field
// afterwards must win, or the password would change to one the user had withdrawn.
TEST_F(ConfigureSecurityPage, APasswordTypedAndTakenBackBeforeOkKeepsTheStoredOne) {
    Open(1, 0, "Secret");
    const std::string stored = rig.settings.P3;
    Password()->setText("Other");
    rig.sheet->TurnTo(kStart);
    rig.sheet->TurnTo(kSecurity);
    Password()->clear();
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.P3, stored);
}

// Nothing is stored here at the start, so an empty field has no password to keep and a lock cannot
// be accepted.
TEST_F(ConfigureSecurityPage, StopsALongPasswordAtItsLimitAndRefusesALockWithoutAny) {
    using namespace cfg_security;
    Open(0, 0, "");
    rig.Click(kConfigureLocked);
    // Sends 33 key presses, one more than the limit, as a user would; the last one is dropped
    // without a message, as the single text expected below confirms.
    QTest::keyClicks(Password(), QString(33, QChar('x')));
    EXPECT_EQ(Password()->text(), QString(32, QChar('x')));
    Password()->clear();
    EXPECT_FALSE(rig.Ok());
    EXPECT_EQ(rig.boxes.texts, (std::vector<std::string>{"Please enter a password."}));
    EXPECT_EQ(rig.sheet->Page(kSecurity)->focusWidget(), Password());
    rig.Click(kConfigureLocked);
    ASSERT_TRUE(rig.Ok()) << "without a lock no password is needed";
    EXPECT_EQ(rig.settings.P3, "");
}

// With both locks off, OK clears the stored hash, so an old password cannot come back when a lock
// is turned on later.
TEST_F(ConfigureSecurityPage, UnlockingBothSheetsForgetsThePassword) {
    using namespace cfg_security;
    Open(1, 1, "Secret");
    rig.Click(kConfigureLocked);
    rig.Click(kEditLocked);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.P3, "");

    // Locking again then asks for a new password.
    rig.Open(kSecurity);
    rig.Click(kEditLocked);
    EXPECT_FALSE(rig.Ok());
    // The refused OK left the sheet open, so the password can be entered and OK pressed again on
    // the same sheet.
    Password()->setText("Other");
    ASSERT_TRUE(rig.Ok());
    EXPECT_TRUE(LockPassword::Matches(rig.settings.P3, "Other"));
}

}  // namespace
}  // namespace dialtally::testing
