// The property sheet's loop over its pages: load on first show, check and save on leaving,
// commit at OK, nothing at Cancel.
#include "dialogkit/property_sheet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <array>

#include "core/page_sound.h"
#include "dialogkit/control.h"
#include "dialogkit/property_page.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/scripted_boxes.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

struct Shared {
    int32_t minutes = 5;
    std::string name = "old";
    int32_t flag = 0;
    int32_t other = 0;
};

constexpr int kMinutes = 30, kName = 31, kFlag = 32, kOther = 33;
using K = ControlKind;
constexpr std::array kAlphaControls{ControlSpec{K::Edit, kMinutes, "", 4, 4, 40, 12}};
constexpr std::array kBetaControls{ControlSpec{K::Edit, kName, "", 4, 4, 80, 12},
                                   ControlSpec{K::CheckBox, kFlag, "Flag", 4, 20, 60, 10}};
constexpr std::array kGammaControls{ControlSpec{K::CheckBox, kOther, "Other", 4, 4, 60, 10}};
constexpr DialogTemplate kAlpha{50, "Alpha", 217, 94, kAlphaControls};
constexpr DialogTemplate kBeta{51, "Beta", 217, 94, kBetaControls};
constexpr DialogTemplate kGamma{52, "Gamma", 217, 94, kGammaControls};

const Bindings<Shared> kAlphaBindings{BindInteger(&Shared::minutes, kMinutes, 1, 999)};
const Bindings<Shared> kBetaBindings{BindText(&Shared::name, kName, 5),
                                     BindCheckBox(&Shared::flag, kFlag)};
const Bindings<Shared> kGammaBindings{BindCheckBox(&Shared::other, kOther)};

class SheetTest : public ::testing::Test {
  protected:
    explicit SheetTest(int startPage = 0, Shared initial = {})
        : owner(std::move(initial)),
          sheet(nullptr, SheetOptions{"Test Sheet", 22, startPage}, pageSound, boxes,
                SheetHooks{[this](int topic) { helpTopics.push_back(topic); },
                           [this] { events.push_back("before"); },
                           [this] { events.push_back("after"); }}) {
        sheet.AddPage(new BoundPage<Shared>(kAlpha, kAlphaBindings, owner));
        sheet.AddPage(new BoundPage<Shared>(kBeta, kBetaBindings, owner));
        sheet.AddPage(new BoundPage<Shared>(kGamma, kGammaBindings, owner));
    }

    template <class T>
    T* On(int page, int id) {
        return sheet.Page(page)->Control<T>(id);
    }
    QPushButton* Button(int id) { return FindControl<QPushButton>(sheet, id); }
    QTabBar* Tabs() { return sheet.findChild<QTabBar*>(); }

    Shared owner;
    RecordingSounds sounds;
    PageSoundGate pageSound{sounds};
    ScriptedBoxes boxes;
    std::vector<int> helpTopics;
    std::vector<std::string> events;
    PropertySheet sheet;
};

TEST_F(SheetTest, OpensOnItsFirstPageSilentlyAndClicksOnEveryTurn) {
    QSignalSpy activated(&sheet, &PropertySheet::PageActivated);
    sheet.show();
    EXPECT_EQ(sheet.ActivePage(), 0);
    EXPECT_EQ(On<QLineEdit>(0, kMinutes)->text(), "5");
    EXPECT_EQ(sounds.pageClicks, 0);
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet.ActivePage(), 1);
    EXPECT_EQ(On<QLineEdit>(1, kName)->text(), "old");
    EXPECT_TRUE(sheet.TurnTo(0));
    EXPECT_EQ(sounds.pageClicks, 2);
    ASSERT_EQ(activated.size(), 3);
    EXPECT_EQ(activated[2][0].toInt(), 0);
    EXPECT_EQ(Tabs()->tabText(2), "Gamma");

    // The keyboard turns the pages as the tabs do, round from the last to the first.
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QTest::keyClick(&sheet, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(sheet.ActivePage(), 2);
    QTest::keyClick(&sheet, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet.ActivePage(), 0);
    QTest::keyClick(&sheet, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet.ActivePage(), 2);
    EXPECT_EQ(sheet.windowTitle(), "Test Sheet");
}

TEST_F(SheetTest, APageThatRefusesKeepsTheUserOnIt) {
    sheet.show();
    On<QLineEdit>(0, kMinutes)->setText("0");
    Tabs()->setCurrentIndex(2);
    EXPECT_EQ(sheet.ActivePage(), 0);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Please enter an integer between 1 and 999.");
    EXPECT_EQ(sheet.Page(0)->focusWidget(), On<QLineEdit>(0, kMinutes));
    EXPECT_EQ(sounds.pageClicks, 0);

    Button(property_sheet::kOk)->click();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(owner.minutes, 5);
}

// Its name longer than the edit takes, as a file may hold it: shown whole, and refused.
class LongNameSheetTest : public SheetTest {
  protected:
    LongNameSheetTest() : SheetTest(0, Shared{.name = "toolong"}) {}
};

TEST_F(LongNameSheetTest, OkCommitsEachPageItsOwnMembers) {
    sheet.show();
    On<QLineEdit>(0, kMinutes)->setText("120");
    ASSERT_TRUE(sheet.TurnTo(1));
    EXPECT_EQ(On<QLineEdit>(1, kName)->text(), "toolong");
    Button(property_sheet::kOk)->click();
    EXPECT_EQ(boxes.texts.at(0), "Please enter no more than 5 characters.");
    EXPECT_EQ(owner.minutes, 5) << "nothing is taken over while a page refuses";
    On<QLineEdit>(1, kName)->setText("new");
    On<QCheckBox>(1, kFlag)->setChecked(true);
    Button(property_sheet::kOk)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(owner.minutes, 120);
    EXPECT_EQ(owner.name, "new");
    EXPECT_EQ(owner.flag, 1);
}

TEST_F(SheetTest, CancelCommitsNothingEvenFromPagesLeft) {
    sheet.show();
    On<QLineEdit>(0, kMinutes)->setText("120");
    ASSERT_TRUE(sheet.TurnTo(1));
    On<QCheckBox>(1, kFlag)->setChecked(true);
    Button(property_sheet::kCancel)->click();
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(owner.minutes, 5);
    EXPECT_EQ(owner.flag, 0);
}

TEST_F(SheetTest, TheApplyButtonIsOffUnlessASheetGivesItAUse) {
    sheet.show();
    EXPECT_FALSE(Button(property_sheet::kApply)->isEnabled());
    On<QLineEdit>(0, kMinutes)->setText("120");
    sheet.UseApplyButton(QStringLiteral("Delete"), true, [this] { sheet.done(QDialog::Accepted); });
    EXPECT_EQ(Button(property_sheet::kApply)->text(), "Delete");
    Button(property_sheet::kApply)->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(owner.minutes, 5) << "ending the sheet this way takes over no page";
}

TEST_F(SheetTest, HelpAndTheCallersHooks) {
    QMetaObject::invokeMethod(
        &sheet,
        [this] {
            events.push_back("open");
            Button(property_sheet::kHelp)->click();
            Button(property_sheet::kCancel)->click();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(sheet.Exec(), QDialog::Rejected);
    EXPECT_EQ(helpTopics, std::vector<int>{22});
    EXPECT_EQ(events, (std::vector<std::string>{"before", "open", "after"}));
}

class SheetAtPageTest : public SheetTest {
  protected:
    SheetAtPageTest() : SheetTest(2) {}
};

TEST_F(SheetAtPageTest, OpensAtTheStartPageWithoutLoadingTheOthers) {
    owner.other = 1;
    QSignalSpy activated(&sheet, &PropertySheet::PageActivated);
    sheet.show();
    EXPECT_EQ(sheet.ActivePage(), 2);
    EXPECT_EQ(Tabs()->currentIndex(), 2);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 2);
    EXPECT_EQ(sounds.pageClicks, 0);
    EXPECT_EQ(On<QLineEdit>(0, kMinutes)->text(), "") << "a page is loaded when first shown";
}

}  // namespace
}  // namespace dialtally::testing
