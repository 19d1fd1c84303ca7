#include "ui/float_dialog.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/arranged_settings.h"
#include "ui/float_display.h"
#include "ui/help_window.h"
#include "ui/icon_resources.h"
#include "ui/time_display.h"

namespace dialtally {
namespace {

// The floating window on the offscreen platform, whose frame is a border of two pixels.
struct FloatRig {
    FloatRig() { settings.IconPos = "250"; }
    CFloatDlg& Window() { return *display.Window(); }
    TimeDisplay& Time() { return *Window().findChild<TimeDisplay*>(QStringLiteral("7048")); }

    testing::ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    testing::KeptIconPositions written{model};
    QtFloatDisplay display{model};
};

TEST(FloatDialog, OpensAtIconPosSizedByItsFontAndWritesItsPlaceAsItCloses) {
    FloatRig rig;
    rig.settings.FDface = "Times New Roman";
    rig.settings.FDheight = -40;
    rig.settings.FDweight = 700;
    ASSERT_TRUE(rig.display.Open());
    CFloatDlg& window = rig.Window();
    // Placed again once its frame is seen.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.frameGeometry().topLeft() == QPoint(250, 250);
    })) << window.frameGeometry().x();
    const QFont font = rig.Time().font();
    EXPECT_EQ(font.pixelSize(), 40);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
    const QFontMetrics metrics(font);
    EXPECT_EQ(window.size(),
              QSize(metrics.horizontalAdvance(QStringLiteral("000:00:00 ")), metrics.height()));

    window.move(300, 320);
    rig.display.Close();
    EXPECT_EQ(rig.written.kept, std::vector<std::string>{"300,320"});
    EXPECT_EQ(rig.settings.IconPos, "300,320");
    EXPECT_EQ(rig.display.Window(), nullptr);
}

TEST(FloatDialog, TheTitleBarAndKeepAboveFollowTheSettingsAndTheirCommands) {
    FloatRig rig;
    rig.settings.FDTitle = 0;
    rig.settings.FDOnTop = 1;
    rig.display.Open();
    const auto flags = [&] { return rig.Window().windowFlags(); };
    EXPECT_TRUE(flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags().testFlag(Qt::WindowStaysOnTopHint));
    rig.display.ToggleTitleBar();
    EXPECT_EQ(rig.settings.FDTitle, 1);
    EXPECT_FALSE(flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags().testFlag(Qt::WindowTitleHint));
    rig.display.ToggleAlwaysOnTop();
    EXPECT_EQ(rig.settings.FDOnTop, 0);
    EXPECT_FALSE(flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(rig.Window().isVisible());
}

TEST(FloatDialog, ClicksAskForTheRestoreOrTheMenuAndAWarningTurnsTheTimeRed) {
    FloatRig rig;
    rig.display.Open();
    rig.display.SetCaption("Session");
    rig.display.ShowTime(" 00:01:00", true);
    EXPECT_EQ(rig.Window().windowTitle(), QStringLiteral("Session"));
    EXPECT_EQ(rig.Time().text(), QStringLiteral(" 00:01:00"));
    EXPECT_TRUE(rig.Time().Warning());
    rig.display.ShowTime(" 00:01:01", false);
    EXPECT_FALSE(rig.Time().Warning());

    QSignalSpy restores(&rig.display, &QtFloatDisplay::RestoreRequested);
    QSignalSpy menus(&rig.display, &QtFloatDisplay::MenuRequested);
    QTest::mouseClick(&rig.Window(), Qt::RightButton, {}, QPoint(5, 6));
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0][0].toPoint(), rig.Window().mapToGlobal(QPoint(5, 6)));
    EXPECT_EQ(restores.size(), 0);
    QTest::mouseClick(&rig.Window(), Qt::LeftButton, {}, QPoint(5, 6));
    // After the click's own handler, since the window goes away in answer.
    EXPECT_EQ(restores.size(), 0);
    EXPECT_TRUE(restores.wait(1000));
}

// Minimized by a window manager that offers it all the same, the floating window would leave
// nothing of the meter on the screen: the main window comes back instead.
TEST(FloatDialog, AMinimizeIsARestoreRequest) {
    FloatRig rig;
    rig.display.Open();
    QSignalSpy restores(&rig.display, &QtFloatDisplay::RestoreRequested);
    rig.Window().showMinimized();
    EXPECT_TRUE(restores.wait(1000));
}

TEST(FloatDialog, TheFloatingAndHelpWindowsCarryTheProgramsIcon) {
    FloatRig rig;
    rig.display.Open();
    HelpWindow help;
    const QImage programIcon = ProgramIcon().pixmap(32).toImage();
    ASSERT_FALSE(programIcon.isNull());
    for (const QWidget* window :
         {static_cast<QWidget*>(&rig.Window()), static_cast<QWidget*>(&help)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), programIcon);
    }
}

}  // namespace
}  // namespace dialtally
