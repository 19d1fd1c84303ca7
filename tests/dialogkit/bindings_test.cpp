// The binding table's load, validation and save, on a small dialog of real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/dialogkit/sample_dialog.h"
#include "tests/support/scripted_boxes.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

using namespace sample;

Sample Stored() {
    Sample stored;
    stored.enabled = 1;
    stored.minutes = 15;
    stored.file = "/home/ann/warn.wav";
    stored.port = 2;
    stored.style = 1;
    stored.warnAt = -6000;
    stored.calls = 7;
    stored.pick = 1;
    stored.untouched = 42;
    return stored;
}

class BindingsTest : public ::testing::Test {
  protected:
    void Open(const Sample& initial) {
        dialog = std::make_unique<SampleDialog>(initial, boxes);
        dialog->Control<QComboBox>(kPick)->addItems({"a", "b", "c"});
        dialog->show();
    }
    QLineEdit* Edit(int id) { return dialog->Control<QLineEdit>(id); }
    void PressOk() { dialog->Control<QPushButton>(1)->click(); }

    ScriptedBoxes boxes;
    std::unique_ptr<SampleDialog> dialog;
};

TEST_F(BindingsTest, LoadShowsEveryMemberInItsControl) {
    Open(Stored());
    EXPECT_TRUE(dialog->Control<QCheckBox>(kEnabled)->isChecked());
    EXPECT_EQ(Edit(kMinutes)->text(), "15");
    EXPECT_EQ(Edit(kFile)->text(), "/home/ann/warn.wav");
    EXPECT_TRUE(dialog->Control<QRadioButton>(kPort3)->isChecked());
    EXPECT_FALSE(dialog->Control<QRadioButton>(kPort1)->isChecked());
    EXPECT_TRUE(dialog->Control<QRadioButton>(kStyle2)->isChecked());
    EXPECT_EQ(Edit(kWarnAt)->text(), "- 00:10:00");
    EXPECT_EQ(dialog->Control<QComboBox>(kPick)->currentIndex(), 1);
}

TEST_F(BindingsTest, OkSavesEveryBoundMemberAndLeavesTheRest) {
    Open(Stored());
    dialog->Control<QCheckBox>(kEnabled)->setChecked(false);
    Edit(kMinutes)->setText(" +999 ");
    Edit(kFile)->setText("");
    dialog->Control<QRadioButton>(kPort1)->click();
    Edit(kWarnAt)->setText("1:30:00");
    Edit(kCalls)->setText("40000");  // kept as 16 bits
    dialog->Control<QComboBox>(kPick)->setCurrentIndex(2);
    PressOk();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const Sample& saved = dialog->Working();
    EXPECT_EQ(saved.enabled, 0);
    EXPECT_EQ(saved.minutes, 999);
    EXPECT_EQ(saved.file, "");
    EXPECT_EQ(saved.port, 0);
    EXPECT_EQ(saved.style, 1) << "the port buttons must not clear the style group";
    EXPECT_EQ(saved.warnAt, 54000);
    EXPECT_EQ(saved.calls, -25536);
    EXPECT_EQ(saved.pick, 2);
    EXPECT_EQ(saved.untouched, 42);
    EXPECT_TRUE(boxes.captions.empty());
}

TEST_F(BindingsTest, NothingSelectedSavesMinusOne) {
    Sample unset;
    unset.port = -1;
    unset.pick = 7;  // beyond the list
    Open(unset);
    for (int id : {kPort1, kPort2, kPort3}) {
        EXPECT_FALSE(dialog->Control<QRadioButton>(id)->isChecked());
    }
    PressOk();
    EXPECT_EQ(dialog->Working().port, -1);
    EXPECT_EQ(dialog->Working().pick, -1);
}

struct RefusalCase {
    const char* what;
    int control;
    std::string text;
    std::string message;  // empty: accepted
    // Loaded from the record rather than typed: the edit stops typing at its limit, but a file
    // may hold a longer text.
    bool loaded = false;
};

TEST_F(BindingsTest, RefusedTextKeepsTheDialogOpenOnItsControl) {
    std::string e254;
    for (int i = 0; i < 254; ++i) {
        e254 += "\xC3\xA9";  // 254 characters in 508 bytes
    }
    const std::string e255 = e254 + "e";
    const RefusalCase cases[] = {
        {"below the range", kMinutes, "0", "Please enter an integer between 1 and 999."},
        {"above the range", kMinutes, "1000", "Please enter an integer between 1 and 999."},
        {"far beyond any integer", kMinutes, "99999999999999999999",
         "Please enter an integer between 1 and 999."},
        {"not a number", kMinutes, "12a", "Please enter an integer."},
        {"empty", kMinutes, "", "Please enter an integer."},
        {"blanks around", kMinutes, " 42 ", ""},
        {"254 characters", kFile, e254, ""},
        {"255 characters", kFile, e255, "Please enter no more than 254 characters.", true},
        {"no duration", kWarnAt, "soon",
         "Please enter a time as hours:minutes:seconds, such as 01:30:00."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        boxes = ScriptedBoxes{};
        Sample initial = Stored();
        if (c.loaded) {
            initial.file = c.text;
        }
        Open(initial);
        if (!c.loaded) {
            Edit(c.control)->setText(QString::fromStdString(c.text));
        }
        PressOk();
        if (c.message.empty()) {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_TRUE(boxes.texts.empty());
            continue;
        }
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], c.message);
        EXPECT_EQ(boxes.captions[0], "Dialtally");
        EXPECT_EQ(dialog->focusWidget(), Edit(c.control));
        EXPECT_EQ(Edit(c.control)->selectedText(), Edit(c.control)->text());
        EXPECT_EQ(dialog->Working().minutes, 15) << "nothing is saved from a refused dialog";
    }
}

TEST_F(BindingsTest, TheFirstRefusingLineInTableOrderIsNamed) {
    Sample overlong = Stored();
    overlong.file = std::string(300, 'x');
    Open(overlong);
    Edit(kMinutes)->setText("0");
    PressOk();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Please enter an integer between 1 and 999.");
    EXPECT_EQ(dialog->focusWidget(), Edit(kMinutes));
}

TEST_F(BindingsTest, EditsWithALimitStopTypingThereAndShowALongerTextWhole) {
    struct Case {
        const char* what;
        int control;
        int limit;  // -1: none beyond Qt's own
    };
    const Case cases[] = {
        {"a text", kFile, 254},
        {"a duration", kWarnAt, 11},
        {"a number has none", kMinutes, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Stored());
        QLineEdit* edit = Edit(c.control);
        edit->clear();
        QTest::keyClicks(edit, QString(300, '1'));
        EXPECT_EQ(edit->text().size(), c.limit < 0 ? 300 : c.limit);
    }

    // From the file, and from a chooser: kept whole, for OK to refuse.
    Sample overlong = Stored();
    overlong.file = std::string(260, 'f');
    Open(overlong);
    EXPECT_EQ(Edit(kFile)->text(), QString(260, 'f'));
    const QString chosen = "/" + QString(299, 'c');
    SetTextWhole(*Edit(kFile), chosen);
    EXPECT_EQ(Edit(kFile)->text(), chosen);
    PressOk();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Please enter no more than 254 characters."});
    EXPECT_EQ(dialog->Working().file, std::string(260, 'f'));
}

TEST_F(BindingsTest, CancelAnswersNothing) {
    Open(Stored());
    Edit(kMinutes)->setText("3");
    QMetaObject::invokeMethod(
        dialog.get(), [this] { dialog->Control<QPushButton>(2)->click(); }, Qt::QueuedConnection);
    EXPECT_EQ(dialog->Run(), std::nullopt);
    EXPECT_EQ(dialog->Working().minutes, 15);
}

}  // namespace
}  // namespace dialtally::testing
