#include "ui/main_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/version.h"
#include "tests/presenter/presented_rig.h"
#include "tests/support/titled_setup.h"
#include "tests/ui/qt_printers.h"
#include "ui/main_dialog_ids.h"
#include "ui/window_commands.h"

namespace dialtally {
namespace {

using namespace main_dialog;

// The real window on the offscreen platform, drawn by the presenter and wired to the
// controller as the program wires them, on fake clocks, with two setups.
struct WindowRig : testing::PresentedRig<CMainDlg> {
    WindowRig() {
        setups.AddSetup(testing::TitledSetup("Second"));
        ConnectCommands(surface, controller);
        presenter.ShowSetupList();
        presenter.ShowNormalTitle();
        presenter.ShowStartStopState();
        controller.SetStayOnTop(settings.StayOnTop == 1);
        presenter.ShowCallCounts();
        engine.ReadIndicators();
        presenter.UpdateBoxLabels();
        presenter.RefreshDisplays();
        surface.show();
    }
    CMainDlg& Window() { return surface; }
    QString Text(int id) const {
        QWidget* w = surface.Control<QWidget>(id);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            return button->text();
        }
        return qobject_cast<QGroupBox*>(w)->title();
    }
    void Click(int id) { QTest::mouseClick(surface.Control<QWidget>(id), Qt::LeftButton); }
};

TEST(MainDialog, OpensWithTheTemplatesControlsAndTitle) {
    WindowRig rig;
    CMainDlg& window = rig.Window();
    EXPECT_EQ(window.windowTitle().toStdString(), WindowTitle());
    for (int id : {kSetupList, kEdit, kLaunch, kLeftBox, kLeftDisplay, kRightBox, kRightDisplay,
                   kHelp, kConfigure, kStartStop, kClose, kCarrierLabel, kPrimeLabel, kTotalCalls,
                   kCallsToday, kPin, kPinned, kAbout}) {
        SCOPED_TRACE(id);
        ASSERT_NE(window.Control<QWidget>(id), nullptr);
        EXPECT_EQ(window.Control<QWidget>(id)->objectName(), QString::number(id));
    }
    auto* list = qobject_cast<QComboBox*>(window.Control<QWidget>(kSetupList));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "[New Entry]");
    EXPECT_EQ(rig.Text(kStartStop), "Start");
    EXPECT_EQ(rig.Text(kLeftDisplay), " 00:00:00");
    EXPECT_EQ(rig.Text(kLeftBox), "[Today Time]");
    EXPECT_EQ(rig.Text(kRightBox), "Total Time");
    EXPECT_EQ(window.Control<QWidget>(kLeftBox)->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_EQ(rig.Text(kTotalCalls), "0");
    EXPECT_FALSE(window.Control<QWidget>(kLaunch)->isEnabled());
    EXPECT_FALSE(window.Control<QWidget>(kCarrierLabel)->isEnabled());
    EXPECT_TRUE(window.Control<QWidget>(kPinned)->isVisible());
    EXPECT_FALSE(window.Control<QWidget>(kPin)->isVisible());
    // Placed from dialog units: Start/Stop sits right of the setup list, above Configure.
    const QRect start = window.Control<QWidget>(kStartStop)->geometry();
    EXPECT_GT(start.left(), window.Control<QWidget>(kSetupList)->geometry().right());
    EXPECT_LT(start.bottom(), window.Control<QWidget>(kConfigure)->geometry().top());
    EXPECT_EQ(window.LampRect(Lamp::Prime).left(),
              window.Control<QWidget>(kRightBox)->geometry().left());
    EXPECT_EQ(window.LampRect(Lamp::Carrier).size(), QSize(15, 10));
}

TEST(MainDialog, StartAndStopTimeASession) {
    WindowRig rig;
    rig.settings.SessMode = 1;
    rig.Click(kStartStop);
    EXPECT_EQ(rig.Text(kStartStop), "Stop");
    EXPECT_FALSE(rig.Window().Control<QWidget>(kSetupList)->isEnabled());
    EXPECT_FALSE(rig.Window().Control<QWidget>(kConfigure)->isEnabled());
    EXPECT_EQ(rig.Text(kTotalCalls), "1");
    EXPECT_EQ(rig.Text(kCallsToday), "1");
    rig.RunFor(30);
    EXPECT_EQ(rig.Text(kLeftDisplay), " 00:00:29");  // as of the last tick, at 29.4 s
    rig.RunFor(30);
    rig.Click(kStartStop);
    EXPECT_EQ(rig.Text(kStartStop), "Start");
    EXPECT_TRUE(rig.Window().Control<QWidget>(kSetupList)->isEnabled());
    EXPECT_EQ(rig.Text(kRightDisplay), " 00:01:00");
    EXPECT_EQ(rig.setups.Entry(0).TotalTime, 600);
    EXPECT_EQ(rig.recorder.sessionEnds, 1);
}

TEST(MainDialog, PickingASetupShowsItsCountersAndClearsTheSession) {
    WindowRig rig;
    rig.setups.Entry(1).TotalTime = 36000;
    rig.setups.Entry(1).TotalCalls = 7;
    rig.setups.Entry(1).LaunchEnable = 1;
    rig.SetSession(50);
    auto* list = qobject_cast<QComboBox*>(rig.Window().Control<QWidget>(kSetupList));
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(rig.setups.CurrentSetup(), 1);
    EXPECT_EQ(rig.account.SessionTime(), 0);
    EXPECT_EQ(rig.Text(kRightDisplay), " 01:00:00");
    EXPECT_EQ(rig.Text(kTotalCalls), "7");
    EXPECT_TRUE(rig.Window().Control<QWidget>(kLaunch)->isEnabled());
    EXPECT_EQ(rig.recorder.setupChanges, 1);
}

TEST(MainDialog, ClicksOnTheBoxesReachTheController) {
    WindowRig rig;
    const QPoint right = rig.Window().Control<QWidget>(kRightBox)->geometry().center();
    rig.Window().BoxClick(right);
    EXPECT_EQ(rig.Text(kRightBox), "[Total Time]");
    EXPECT_EQ(rig.Window().Control<QWidget>(kRightBox)->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_EQ(rig.Window().Control<QWidget>(kLeftBox)->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));
    // A click outside both boxes changes nothing.
    rig.Window().BoxClick(QPoint(1, 1));
    EXPECT_EQ(rig.Text(kRightBox), "[Total Time]");
}

TEST(MainDialog, LampsAndLabelsFollowTheModeAndTheCarrier) {
    WindowRig rig;
    rig.settings.Mode = 0;
    rig.carrier.carrier = true;
    rig.Setup().PrimeEnable = 1;
    rig.Setup().PrimeDays = 0x7F;
    rig.engine.DayCheck();
    rig.engine.ReadIndicators();
    EXPECT_TRUE(rig.Window().Control<QWidget>(kCarrierLabel)->isEnabled());
    EXPECT_TRUE(rig.Window().Control<QWidget>(kPrimeLabel)->isEnabled());
    EXPECT_EQ(rig.Window().LampShown(Lamp::Carrier), true);
    EXPECT_EQ(rig.Window().LampShown(Lamp::Prime), true);
    rig.carrier.connection = true;
    rig.engine.ReadIndicators();
    EXPECT_EQ(rig.Text(kLaunch), "Hang Up");
}

TEST(MainDialog, DisplaysAndLampsTellAScreenReaderWhatTheyShow) {
    WindowRig rig;
    CMainDlg& window = rig.Window();
    const auto name = [&](int id) {
        return QAccessible::queryAccessibleInterface(window.Control<QWidget>(id))
            ->text(QAccessible::Name)
            .toStdString();
    };
    window.ShowBoxCaption(DisplaySide::Left, "Time Today ", true);  // padded to look centred
    window.ShowTime(DisplaySide::Left, "01:02:03", false);
    EXPECT_EQ(name(kLeftDisplay), "Time Today: 01:02:03");
    window.ShowTime(DisplaySide::Right, "10:00:00", true);
    EXPECT_EQ(name(kRightDisplay), "Total Time: 10:00:00, warning reached");
    window.ShowCallCounts("12", "3");
    EXPECT_EQ(name(kTotalCalls), "Total Calls: 12");
    EXPECT_EQ(name(kCallsToday), "Calls Today: 3");
    const struct {
        Lamp lamp;
        bool on;
        int label;
        const char* name;
    } lamps[] = {{Lamp::Carrier, true, kCarrierLabel, "Carrier on"},
                 {Lamp::Carrier, false, kCarrierLabel, "Carrier off"},
                 {Lamp::Prime, true, kPrimeLabel, "Prime time on"},
                 {Lamp::Prime, false, kPrimeLabel, "Prime time off"}};
    for (const auto& lamp : lamps) {
        window.ShowLamp(lamp.lamp, lamp.on);
        EXPECT_EQ(name(lamp.label), lamp.name);
    }
}

TEST(MainDialog, EscapeAndTheWindowsCloseDoNotEndTheMeterByThemselves) {
    WindowRig rig;
    int exitRequests = 0;
    QObject::connect(&rig.Window(), &CMainDlg::ExitRequested, [&] { ++exitRequests; });
    rig.boxes.answers = {false, false};
    rig.settings.ExitPrompt = 1;
    QTest::keyClick(&rig.Window(), Qt::Key_Escape);
    EXPECT_TRUE(rig.Window().isVisible());
    EXPECT_EQ(exitRequests, 0);
    rig.Window().close();
    EXPECT_TRUE(rig.Window().isVisible());
    EXPECT_EQ(exitRequests, 1);
    rig.Click(kClose);
    EXPECT_EQ(exitRequests, 2);
    EXPECT_EQ(rig.boxes.captions, (std::vector<std::string>{"EXIT Clicked", "EXIT Clicked"}));
    EXPECT_EQ(rig.host.exits, 0);
}

TEST(MainDialog, EnterPressesStartStop) {
    WindowRig rig;
    rig.Window().activateWindow();
    QTest::keyClick(&rig.Window(), Qt::Key_Return);
    EXPECT_TRUE(rig.account.Timing());
}

TEST(MainDialog, MinimizedTheCaptionCarriesTheFollowedTime) {
    WindowRig rig;
    rig.settings.IconMode = 0;
    rig.Setup().TotalTime = 7540;
    rig.Window().showMinimized();
    rig.presenter.RefreshDisplays();
    EXPECT_EQ(rig.Window().windowTitle(), " 00:12:34 Total");
    rig.Window().showNormal();
    rig.presenter.RefreshDisplays();
    EXPECT_EQ(rig.Window().windowTitle().toStdString(), WindowTitle());
}

TEST(MainDialog, PinButtonsKeepTheWindowOnTop) {
    WindowRig rig;
    const WId native = rig.Window().winId();
    rig.Click(kPinned);
    EXPECT_EQ(rig.settings.StayOnTop, 0);
    EXPECT_FALSE(rig.Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(rig.Window().Control<QWidget>(kPin)->isVisible());
    EXPECT_FALSE(rig.Window().Control<QWidget>(kPinned)->isVisible());
    rig.Click(kPin);
    EXPECT_EQ(rig.settings.StayOnTop, 1);
    EXPECT_TRUE(rig.Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(rig.Window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(rig.Window().isVisible());
    // The same native window throughout: no flicker, no new place.
    EXPECT_EQ(rig.Window().winId(), native);
}

}  // namespace
}  // namespace dialtally
