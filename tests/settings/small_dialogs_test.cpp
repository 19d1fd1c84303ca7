// Reset Timers, the Connection Summary and Enter Password with its gate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "config/lock_password.h"
#include "settings/password_dialog.h"
#include "settings/password_dialog_ids.h"
#include "settings/password_gate.h"
#include "settings/reset_dialog.h"
#include "settings/reset_dialog_ids.h"
#include "settings/summary_dialog.h"
#include "settings/summary_dialog_ids.h"
#include "tests/support/engine_rig.h"
#include "tests/support/scripted_boxes.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

// Runs `step` once the dialog's modal loop is running.
void WhenOpen(QObject& dialog, std::function<void()> step) {
    // The step is queued, not called: it waits until Run() turns the event loop, so WhenOpen must
    // come before Run(), which does not return until the dialog closes.
    QMetaObject::invokeMethod(&dialog, std::move(step), Qt::QueuedConnection);
}

TEST(ResetDialog, StartsUntickedEveryTimeAndAnswersTheTickedBoxes) {
    using namespace reset_dialog;
    ScriptedBoxes boxes;
    for (const bool prime : {false, true}) {
        SCOPED_TRACE(prime ? "prime time kept" : "no prime time");
        // A new dialog is made for each round, and the step checks that no tick is left from the
        // round before.
        CResetDlg dialog(nullptr, prime, boxes);
        EXPECT_EQ(dialog.windowTitle(), "Reset Timers");
        EXPECT_EQ(dialog.Control<QCheckBox>(kPrime)->isEnabled(), prime);
        WhenOpen(dialog, [&dialog] {
            for (int id : {kSession, kToday, kTotal, kPrime, kTotalCalls, kCallsToday}) {
                EXPECT_FALSE(dialog.Control<QCheckBox>(id)->isChecked()) << id;
            }
            dialog.Control<QCheckBox>(kToday)->setChecked(true);
            dialog.Control<QCheckBox>(kCallsToday)->setChecked(true);
            dialog.Control<QPushButton>(kOk)->click();
        });
        const std::optional<ResetChoice> choice = dialog.Run();
        ASSERT_TRUE(choice);
        EXPECT_TRUE(choice->today && choice->callsToday);
        EXPECT_FALSE(choice->session || choice->total || choice->prime || choice->totalCalls);
    }
    CResetDlg cancelled(nullptr, true, boxes);
    WhenOpen(cancelled, [&cancelled] {
        // A box is ticked before Cancel to show that cancelling gives no choice at all, not one
        // that still carries the tick.
        cancelled.Control<QCheckBox>(kTotal)->setChecked(true);
        cancelled.Control<QPushButton>(kCancel)->click();
    });
    EXPECT_FALSE(cancelled.Run());
}

QString TextOf(const CSummaryDlg& dialog, int id) {
    return dialog.Control<QLabel>(id)->text();
}

TEST(SummaryDialog, ShowsTheLiveCountersOfTheAccount) {
    using namespace summary_dialog;
    EngineRig rig;
    // One hour is already in the total, so a session of one minute must show 01:01:00, and the
    // started session is the fifth call after the four stored.
    rig.Setup().TotalTime = 36000;
    rig.Setup().TotalCalls = 4;
    rig.engine.StartStopCommand();
    rig.RunFor(60);
    // RunFor() ends by moving the clock without a tick; this tick lets the engine count up to the
    // full minute, and its 20 ms do not reach the shown seconds.
    rig.Tick(20);
    CSummaryDlg summary(nullptr, SummaryOf(rig.account, "Not Connected", std::nullopt));
    EXPECT_EQ(summary.windowTitle(), "Connection Summary");
    // A time that is not negative starts with one space; a negative one puts its minus before that
    // space, as in "- 01:00:00".
    EXPECT_EQ(TextOf(summary, kSession), " 00:01:00");
    EXPECT_EQ(TextOf(summary, kTotal), " 01:01:00");
    EXPECT_EQ(TextOf(summary, kPrime), "N/A");
    EXPECT_EQ(TextOf(summary, kTotalCalls), "5");
    EXPECT_EQ(TextOf(summary, kSpeed), "Not Connected");
    // No interface was read for the session.
    EXPECT_EQ(TextOf(summary, kReceived), "N/A");
    EXPECT_EQ(TextOf(summary, kSent), "N/A");
}

TEST(SummaryDialog, ShowsNegativeTimesWithTheirSignPrimeWhenKeptAndTheTraffic) {
    using namespace summary_dialog;
    SummaryValues values;
    values.total = -36000;
    values.prime = 600;
    values.callsToday = -2;
    values.speed = "28800";
    // Received comes first, then sent: 1536 / 1024 gives 1.5 KB, and a single byte is written in
    // the singular.
    values.traffic = InterfaceBytes{1536, 1};
    const CSummaryDlg summary(nullptr, values);
    EXPECT_EQ(TextOf(summary, kTotal), "- 01:00:00");
    EXPECT_EQ(TextOf(summary, kPrime), " 00:01:00");
    EXPECT_EQ(TextOf(summary, kCallsToday), "-2");
    EXPECT_EQ(TextOf(summary, kSpeed), "28800");
    EXPECT_EQ(TextOf(summary, kReceived), "1.5 KB");
    EXPECT_EQ(TextOf(summary, kSent), "1 byte");
}

// The real Enter Password prompt, with a user who types a text and presses OK, or cancels.
class TypingUser final : public PasswordPrompt {
  public:
    explicit TypingUser(std::optional<QString> typed) : typed_(std::move(typed)) {}
    std::optional<std::string> Ask() override {
        ++asked;
        // Queued before the prompt is asked, because prompt_.Ask() blocks until the dialog is
        // closed; Answer() runs in the meantime from the dialog's own loop.
        QMetaObject::invokeMethod(
            qApp, [this] { Answer(); }, Qt::QueuedConnection);
        return prompt_.Ask();
    }

    int asked = 0;
    ScriptedBoxes boxes;

  private:
    void Answer() {
        using namespace password_dialog;
        auto* dialog = qobject_cast<CPasswordDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Enter Password");
        auto* edit = dialog->Control<QLineEdit>(kPassword);
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        if (typed_) {
            QTest::keyClicks(edit, *typed_);
        }
        // Only a missing text means Cancel; a text that is present but empty types no keys and
        // still presses OK.
        dialog->Control<QPushButton>(typed_ ? kOk : kCancel)->click();
        // A refused OK leaves the dialog open; without this reject Ask() would not return and the
        // test would hang.
        if (dialog->isVisible()) {
            dialog->reject();  // refused by the dialog's check
        }
    }

    std::optional<QString> typed_;
    // Must be declared after `boxes`, which its initializer uses: members are built in declaration
    // order.
    DialogPasswordPrompt prompt_{nullptr, boxes};
};

TEST(PasswordGate, OpensOnlyForTheExactPassword) {
    const std::string hash = LockPassword::Hash("Secret");
    struct Case {
        const char* what;
        int required;
        std::string stored;
        std::optional<QString> typed;
        bool opens;
    };
    const Case cases[] = {
        {"no protection asks nothing", 0, hash, std::nullopt, true},
        {"the password", 1, hash, "Secret", true},
        {"another case", 1, hash, "secret", false},
        {"cancelled", 1, hash, std::nullopt, false},
        {"empty stored, empty typed", 1, "", "", true},
        {"empty stored, something typed", 1, "", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypingUser prompt(c.typed);
        EXPECT_EQ(PasswordGatePasses(c.required, c.stored, prompt), c.opens);
        // One question at most: a wrong password is not asked for again, and `required` 0 must
        // open without asking, although a cancel would have refused.
        EXPECT_EQ(prompt.asked, c.required != 0 ? 1 : 0);
        EXPECT_TRUE(prompt.boxes.texts.empty()) << "a wrong password says nothing";
    }
}

TEST(PasswordDialog, StopsTakingCharactersAtThirtyTwo) {
    // At the limit, one past it and well past it: each time the first 32 characters come back and
    // the rest are dropped without a message.
    for (const int typed : {32, 33, 40}) {
        SCOPED_TRACE(typed);
        TypingUser user(QString(typed, 'p'));
        EXPECT_EQ(user.Ask(), std::string(32, 'p'));
        EXPECT_TRUE(user.boxes.texts.empty());
    }
}

}  // namespace
}  // namespace dialtally::testing
