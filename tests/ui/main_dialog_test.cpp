#include "ui/main_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "tests/support/engine_rig.h"
#include "tests/support/scripted_boxes.h"
#include "tests/ui/qt_printers.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

using namespace main_dialog;

// The real window on the offscreen platform, driven by fake clocks, with two setups.
struct WindowRig : testing::EngineRig {
    WindowRig() : EngineRig(testing::EngineParts{nullptr, nullptr, &dialog}) {
        setups.MakePlaceholderReal("Second");
        dialog.Attach(engine, boxes);
        dialog.Initialise();
        dialog.show();
    }
    QString Text(int id) const {
        QWidget* w = dialog.Control(id);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            return button->text();
        }
        return qobject_cast<QGroupBox*>(w)->title();
    }
    void Click(int id) { QTest::mouseClick(dialog.Control(id), Qt::LeftButton); }

    testing::ScriptedBoxes boxes;
    CMainDlg dialog{settings, setups};
};

TEST(MainDialog, OpensWithTheTemplatesControlsAndTitle) {
    WindowRig rig;
    EXPECT_EQ(rig.dialog.windowTitle(), "Dialtally Max v1.1");
    for (int id : {kSetupList, kEdit, kLaunch, kLeftBox, kLeftDisplay, kRightBox, kRightDisplay,
                   kHelp, kConfigure, kStartStop, kClose, kCarrierLabel, kPrimeLabel, kTotalCalls,
                   kCallsToday, kPin, kPinned, kAbout}) {
        SCOPED_TRACE(id);
        ASSERT_NE(rig.dialog.Control(id), nullptr);
        EXPECT_EQ(rig.dialog.Control(id)->objectName(), QString::number(id));
    }
    auto* list = qobject_cast<QComboBox*>(rig.dialog.Control(kSetupList));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "[New Entry]");
    EXPECT_EQ(rig.Text(kStartStop), "Start");
    EXPECT_EQ(rig.Text(kLeftDisplay), " 00:00:00");
    EXPECT_EQ(rig.Text(kLeftBox), "[Today Time]");
    EXPECT_EQ(rig.Text(kRightBox), "Total Time");
    EXPECT_EQ(rig.Text(kTotalCalls), "0");
    EXPECT_FALSE(rig.dialog.Control(kLaunch)->isEnabled());
    EXPECT_FALSE(rig.dialog.Control(kCarrierLabel)->isEnabled());
    EXPECT_TRUE(rig.dialog.Control(kPinned)->isVisible());
    EXPECT_FALSE(rig.dialog.Control(kPin)->isVisible());
    // Placed from dialog units: Start/Stop sits right of the setup list, above Configure.
    const QRect start = rig.dialog.Control(kStartStop)->geometry();
    EXPECT_GT(start.left(), rig.dialog.Control(kSetupList)->geometry().right());
    EXPECT_LT(start.bottom(), rig.dialog.Control(kConfigure)->geometry().top());
    EXPECT_EQ(rig.dialog.PrimeLampRect().left(), rig.dialog.Control(kRightBox)->geometry().left());
    EXPECT_EQ(rig.dialog.CarrierLampRect().size(), QSize(15, 10));
}

TEST(MainDialog, StartAndStopTimeASession) {
    WindowRig rig;
    rig.settings.SessMode = 1;
    rig.Click(kStartStop);
    EXPECT_EQ(rig.Text(kStartStop), "Stop");
    EXPECT_FALSE(rig.dialog.Control(kSetupList)->isEnabled());
    EXPECT_FALSE(rig.dialog.Control(kConfigure)->isEnabled());
    EXPECT_EQ(rig.Text(kTotalCalls), "1");
    EXPECT_EQ(rig.Text(kCallsToday), "1");
    rig.RunFor(30);
    EXPECT_EQ(rig.Text(kLeftDisplay), " 00:00:29");  // as of the last tick, at 29.4 s
    rig.RunFor(30);
    rig.Click(kStartStop);
    EXPECT_EQ(rig.Text(kStartStop), "Start");
    EXPECT_TRUE(rig.dialog.Control(kSetupList)->isEnabled());
    EXPECT_EQ(rig.Text(kRightDisplay), " 00:01:00");
    EXPECT_EQ(rig.setups.Entry(0).TotalTime, 600);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
}

TEST(MainDialog, PickingASetupShowsItsCountersAndClearsTheSession) {
    WindowRig rig;
    rig.setups.Entry(1).TotalTime = 36000;
    rig.setups.Entry(1).TotalCalls = 7;
    rig.setups.Entry(1).LaunchEnable = 1;
    rig.engine.State().SessionTime = 50;
    rig.engine.State().NextWarnAt = 99;
    auto* list = qobject_cast<QComboBox*>(rig.dialog.Control(kSetupList));
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(rig.setups.CurrentSetup(), 1);
    EXPECT_EQ(rig.engine.State().SessionTime, 0);
    EXPECT_EQ(rig.engine.State().NextWarnAt, 0U);
    EXPECT_EQ(rig.Text(kRightDisplay), " 01:00:00");
    EXPECT_EQ(rig.Text(kTotalCalls), "7");
    EXPECT_TRUE(rig.dialog.Control(kLaunch)->isEnabled());
    EXPECT_EQ(rig.recorder.setupChanges, 1);
}

TEST(MainDialog, LampsShowPrimeTimeAndANegativeCounterShowsItsMagnitude) {
    WindowRig rig;
    SetupEntry& setup = rig.setups.Entry(0);
    setup.PrimeEnable = 1;
    setup.PrimeDays = 0x7F;
    setup.TotalTime = -6000;
    rig.dialog.UpdateIndicators();
    EXPECT_TRUE(rig.dialog.Control(kPrimeLabel)->isEnabled());
    EXPECT_EQ(rig.dialog.PrimeLampShown(), true);
    rig.dialog.RefreshDisplay(DisplaySide::Right);
    EXPECT_EQ(rig.Text(kRightDisplay), " 00:10:00");
    setup.PrimeDays = 0;
    rig.engine.UpdatePrimeLamp();
    EXPECT_EQ(rig.dialog.PrimeLampShown(), false);
}

TEST(MainDialog, EscapeAndTheWindowsCloseDoNotEndTheMeterByThemselves) {
    WindowRig rig;
    int exitRequests = 0;
    QObject::connect(&rig.dialog, &CMainDlg::ExitRequested, [&] { ++exitRequests; });
    QTest::keyClick(&rig.dialog, Qt::Key_Escape);
    EXPECT_TRUE(rig.dialog.isVisible());
    EXPECT_EQ(exitRequests, 0);
    rig.dialog.close();
    EXPECT_TRUE(rig.dialog.isVisible());
    EXPECT_EQ(exitRequests, 1);
    rig.Click(kClose);
    EXPECT_EQ(exitRequests, 2);
}

TEST(MainDialog, EnterPressesStartStop) {
    WindowRig rig;
    rig.dialog.activateWindow();
    QTest::keyClick(&rig.dialog, Qt::Key_Return);
    EXPECT_TRUE(rig.engine.State().Timing);
}

TEST(MainDialog, MinimizedCaptionCarriesTheFollowedTime) {
    WindowRig rig;
    rig.settings.IconMode = 0;
    rig.setups.Entry(0).TotalTime = 7540;
    rig.dialog.showMinimized();
    rig.dialog.RefreshDisplay(DisplaySide::Left);
    EXPECT_EQ(rig.dialog.windowTitle(), " 00:12:34 Total");
    rig.dialog.showNormal();
    rig.dialog.RefreshDisplay(DisplaySide::Right);
    EXPECT_EQ(rig.dialog.windowTitle(), "Dialtally Max v1.1");
}

}  // namespace
}  // namespace dialtally

namespace dialtally {
namespace {

// Where a click lands: the middle of a box.
QPoint Middle(WindowRig& rig, int id) {
    return rig.dialog.Control(id)->geometry().center();
}

TEST(MainDialog, BoxClicksChooseTheFollowedDisplayThenWhatItShows) {
    WindowRig rig;
    rig.settings.SessMode = 0;
    rig.settings.DisplayMode = 1;
    rig.settings.IconMode = 1;
    rig.dialog.Initialise();
    EXPECT_EQ(rig.Text(kLeftBox), "[Today Time]");
    EXPECT_EQ(rig.Text(kRightBox), "Total Time");
    EXPECT_EQ(rig.dialog.Control(kLeftBox)->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));

    const struct {
        int box;
        bool primeEnabled;
        const char* left;
        const char* right;
    } clicks[] = {
        {kRightBox, false, "Today Time", "[Total Time]"},
        {kRightBox, false, "Today Time", "[Total Time]"},  // no prime time to switch to
        {kRightBox, true, "Today Time", "[Prime Time]"},
        {kRightBox, true, "Today Time", "[Total Time]"},
        {kLeftBox, true, "[Today Time]", "Total Time"},
        {kLeftBox, true, "[Session Time]", "Total Time"},
    };
    for (const auto& c : clicks) {
        rig.setups.Entry(0).PrimeEnable = c.primeEnabled ? 1 : 0;
        rig.dialog.BoxClick(Middle(rig, c.box));
        EXPECT_EQ(rig.Text(kLeftBox), c.left);
        EXPECT_EQ(rig.Text(kRightBox), c.right);
    }
    EXPECT_EQ(rig.dialog.Control(kRightBox)->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));
    // A click outside both boxes changes nothing.
    rig.dialog.BoxClick(QPoint(1, 1));
    EXPECT_EQ(rig.Text(kLeftBox), "[Session Time]");
}

TEST(MainDialog, IndicatorsFollowTheModeAndTheCarrier) {
    WindowRig rig;
    rig.settings.DisplayMode = 0;
    rig.dialog.UpdateIndicators();
    EXPECT_FALSE(rig.dialog.Control(kCarrierLabel)->isEnabled());
    EXPECT_EQ(rig.dialog.CarrierLampShown(), false);
    EXPECT_EQ(rig.settings.DisplayMode, 1);  // manual mode without prime time shows the total

    rig.settings.Mode = 0;
    rig.carrier.carrier = true;
    rig.setups.Entry(0).PrimeEnable = 1;
    rig.dialog.UpdateIndicators();
    EXPECT_TRUE(rig.dialog.Control(kCarrierLabel)->isEnabled());
    EXPECT_TRUE(rig.dialog.Control(kPrimeLabel)->isEnabled());
    EXPECT_EQ(rig.dialog.CarrierLampShown(), true);

    rig.carrier.connection = true;
    rig.dialog.UpdateIndicators();
    EXPECT_EQ(rig.Text(kLaunch), "Hang Up");
}

TEST(MainDialog, WindowIconFollowsWarningAndPrimeTime) {
    WindowRig rig;
    SetupEntry& setup = rig.setups.Entry(0);
    EXPECT_EQ(rig.dialog.IconKind(), 0);
    setup.PrimeEnable = 1;
    setup.PrimeDays = 0x7F;
    rig.engine.DayCheck();
    rig.dialog.UpdateWindowIcon();
    EXPECT_EQ(rig.dialog.IconKind(), 2);
    setup.PrimeDays = 0;
    rig.dialog.UpdateWindowIcon();
    EXPECT_EQ(rig.dialog.IconKind(), 1);
    setup.WarnEnable = 1;
    setup.WarnTtlData = 1;
    setup.TotalTime = 5;
    rig.engine.CheckWarnings();
    rig.dialog.UpdateWindowIcon();
    EXPECT_EQ(rig.dialog.IconKind(), 3);
}

TEST(MainDialog, ExitAsksWhereItMust) {
    const struct {
        bool connection;
        int32_t exitPrompt;
        std::deque<bool> answers;
        const char* asked;
        bool exits;
        int hangUps;
    } cases[] = {
        {false, 0, {}, nullptr, true, 0},
        {false, 1, {false}, "EXIT Clicked", false, 0},
        {false, 1, {true}, "EXIT Clicked", true, 0},
        {true, 1, {false}, "DUN Session In Progress", false, 0},
        {true, 1, {true}, "DUN Session In Progress", true, 1},
    };
    for (const auto& c : cases) {
        WindowRig rig;
        rig.carrier.connection = c.connection;
        rig.settings.ExitPrompt = c.exitPrompt;
        rig.boxes.answers = c.answers;
        int exits = 0;
        QObject::connect(&rig.dialog, &CMainDlg::ExitRequested, [&] { ++exits; });
        rig.Click(kClose);
        EXPECT_EQ(exits, c.exits ? 1 : 0);
        EXPECT_EQ(rig.carrier.hangUps, c.hangUps);
        if (c.asked != nullptr) {
            ASSERT_EQ(rig.boxes.captions.size(), 1U);
            EXPECT_EQ(rig.boxes.captions[0], c.asked);
        } else {
            EXPECT_TRUE(rig.boxes.captions.empty());
        }
    }
}

TEST(MainDialog, UnsolicitedDialMessageOnlyWithoutAConnectDialog) {
    WindowRig rig;
    rig.dialog.UnsolicitedDialEvent(7, 651);
    ASSERT_EQ(rig.boxes.texts.size(), 1U);
    EXPECT_EQ(rig.boxes.captions[0], "RAS MESSAGE RECEIVED");
    EXPECT_EQ(rig.boxes.texts[0], "Unsolicited RAS Message Received [651]");
    rig.engine.State().ConnectDialogActive = true;
    rig.dialog.UnsolicitedDialEvent(7, 651);
    EXPECT_EQ(rig.boxes.texts.size(), 1U);
}

TEST(MainDialog, PinButtonsKeepTheWindowOnTop) {
    WindowRig rig;
    rig.Click(kPinned);
    EXPECT_EQ(rig.settings.StayOnTop, 0);
    EXPECT_FALSE(rig.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(rig.dialog.Control(kPin)->isVisible());
    EXPECT_FALSE(rig.dialog.Control(kPinned)->isVisible());
    rig.Click(kPin);
    EXPECT_EQ(rig.settings.StayOnTop, 1);
    EXPECT_TRUE(rig.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(rig.dialog.isVisible());
}

}  // namespace
}  // namespace dialtally
