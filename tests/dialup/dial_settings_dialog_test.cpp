// Dial-Up Connection Settings: its seven values, the redial pause's check and the first focus.
#include "dialup/dial_settings_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "dialup/dial_settings_dialog_ids.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

using namespace dial_settings_dialog;

// Runs `step` once the dialog's modal loop is running.
void WhenOpen(QObject& dialog, std::function<void()> step) {
    QMetaObject::invokeMethod(&dialog, std::move(step), Qt::QueuedConnection);
}

DialSettings Stored() {
    return {"bob", "secret", 1, 0, 1, 5, 0};
}

TEST(DialSettingsDialog, ShowsAndAnswersAllSevenValues) {
    testing::ScriptedBoxes boxes;
    CDialSettingsDlg dialog(nullptr, Stored(), boxes);
    EXPECT_EQ(dialog.windowTitle(), "Dial-Up Connection Settings");
    WhenOpen(dialog, [&dialog] {
        EXPECT_EQ(dialog.Control<QLineEdit>(kUserName)->text(), "bob");
        EXPECT_EQ(dialog.Control<QLineEdit>(kPassword)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.Control<QLineEdit>(kRedialSecs)->text(), "5");
        EXPECT_TRUE(dialog.Control<QCheckBox>(kSavePassword)->isChecked());
        EXPECT_FALSE(dialog.Control<QCheckBox>(kAutoDial)->isChecked());
        dialog.Control<QLineEdit>(kUserName)->setText("alice");
        // The edits take no more than 32 characters.
        dialog.Control<QLineEdit>(kPassword)->setText(QString(40, 'p'));
        dialog.Control<QLineEdit>(kRedialSecs)->setText("999");
        dialog.Control<QCheckBox>(kAutoDial)->setChecked(true);
        dialog.Control<QCheckBox>(kSavePassword)->setChecked(false);
        dialog.Control<QCheckBox>(kRedialEnable)->setChecked(false);
        dialog.Control<QCheckBox>(kNoWinConnDlg)->setChecked(true);
        dialog.Control<QPushButton>(kOk)->click();
    });
    const std::optional<DialSettings> edited = dialog.Run();
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->UserName, "alice");
    EXPECT_EQ(edited->Password, std::string(32, 'p'));
    EXPECT_EQ(edited->SavePassword, 0);
    EXPECT_EQ(edited->AutoDial, 1);
    EXPECT_EQ(edited->RedialEnable, 0);
    EXPECT_EQ(edited->RedialSecs, 999);
    EXPECT_EQ(edited->NoWinConnDlg, 1);
    EXPECT_TRUE(boxes.captions.empty());

    CDialSettingsDlg cancelled(nullptr, Stored(), boxes);
    WhenOpen(cancelled, [&cancelled] {
        cancelled.Control<QCheckBox>(kAutoDial)->setChecked(true);
        cancelled.Control<QPushButton>(kCancel)->click();
    });
    EXPECT_FALSE(cancelled.Run());
}

TEST(DialSettingsDialog, ARedialPauseOutsideItsRangeKeepsTheDialogOpen) {
    const char* const outOfRange = "Please enter an integer between 0 and 999.";
    const char* const notANumber = "Please enter an integer.";
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"1000", outOfRange}, {"-1", outOfRange}, {"5s", notANumber}, {"", notANumber}};
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed);
        testing::ScriptedBoxes boxes;
        CDialSettingsDlg dialog(nullptr, Stored(), boxes);
        dialog.show();
        dialog.Control<QLineEdit>(kRedialSecs)->setText(typed);
        dialog.Control<QPushButton>(kOk)->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(boxes.texts, std::vector<std::string>{message});
        EXPECT_EQ(dialog.focusWidget(), dialog.Control<QLineEdit>(kRedialSecs));
        EXPECT_EQ(dialog.Working().RedialSecs, 5);
    }
}

TEST(DialSettingsDialog, APasswordToTypeAgainTakesTheFirstFocus) {
    const struct {
        const char* password;
        int32_t savePassword;
        bool passwordFocused;
    } cases[] = {{"secret", 1, false}, {"secret", 0, true}, {"", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        SCOPED_TRACE(c.savePassword);
        testing::ScriptedBoxes boxes;
        DialSettings values = Stored();
        values.Password = c.password;
        values.SavePassword = c.savePassword;
        CDialSettingsDlg dialog(nullptr, values, boxes);
        dialog.show();
        EXPECT_EQ(dialog.focusWidget() == dialog.Control<QLineEdit>(kPassword), c.passwordFocused);
    }
}

}  // namespace
}  // namespace dialtally
