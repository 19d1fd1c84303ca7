// The main window's popup menu on a real X server, driven by real pointer input: a right
// click opens it and leaves it open, a left click on an item runs its command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "presenter/popup_menu_ids.h"
#include "tests/ui/window_menu_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

constexpr int kWaitMs = 10000;

// Pointer input through the X server's test extension, as a user's mouse gives it.
void Click(QProcess& xdotool, QPoint at, int button) {
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                   QStringLiteral("click"), QString::number(button)});
}

TEST(PopupMenuDesktop, ARightClickOpensTheMainPopupAndAClickOnAnItemRunsIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "needs an X server";
    }
    testing::WindowMenuRig rig;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.surface));
    QWidget* display = rig.surface.Control<QWidget>(main_dialog::kLeftDisplay);

    QProcess rightClick;
    QProcess leftClick;
    QString opened;
    QElapsedTimer elapsed;
    elapsed.start();
    // Runs inside the menu's own event loop: once the right click is over and the menu is
    // still open, the item is clicked. A menu that never closes is closed, so the test ends.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        if (elapsed.elapsed() > kWaitMs) {
            menu->close();
            return;
        }
        if (!opened.isEmpty() || rightClick.state() != QProcess::NotRunning) {
            return;
        }
        opened = menu->objectName();
        QAction* item = menu->findChild<QAction*>(QString::number(popup_menu::kAlwaysOnTop));
        ASSERT_NE(item, nullptr);
        Click(leftClick, menu->mapToGlobal(menu->actionGeometry(item).center()), 1);
    });
    poll.start(50);

    Click(rightClick, display->mapToGlobal(display->rect().center()), 3);
    while (rig.settings.StayOnTop == 1 && elapsed.elapsed() < kWaitMs) {
        QTest::qWait(50);
    }
    EXPECT_EQ(opened, QStringLiteral("4000"));
    EXPECT_EQ(rig.settings.StayOnTop, 0);
    EXPECT_TRUE(rig.surface.Control<QWidget>(main_dialog::kPin)->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    for (QProcess* p : {&rightClick, &leftClick}) {
        p->waitForFinished(kWaitMs);
    }
}

}  // namespace
}  // namespace dialtally

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Without a display the test skips; listing the tests needs none either.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
