// Windows opened on a screen smaller than the one they were made for: the test runs with
// QT_SCALE_FACTOR=2, which leaves offscreen's screen of 800x800 pixels 400x400 to the windows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/qt/screen_fit.h"

namespace dialtally {
namespace {

TEST(ScreenFit, AFrameIsCutToTheAreaAndMovedBackInsideIt) {
    // A panel of 24 pixels along the top of a 400x300 screen.
    const QRect area(0, 24, 400, 276);
    const struct {
        const char* name;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"fits", {50, 60, 200, 100}, {50, 60, 200, 100}},
        {"on the edges", {0, 24, 400, 276}, {0, 24, 400, 276}},
        {"past the right and bottom", {300, 250, 200, 100}, {200, 200, 200, 100}},
        {"left of and above", {-80, -10, 200, 100}, {0, 24, 200, 100}},
        {"under the panel", {10, 5, 200, 100}, {10, 24, 200, 100}},
        {"wider than the area", {-50, 40, 1000, 100}, {0, 40, 400, 100}},
        {"taller than the area", {30, 0, 100, 720}, {30, 24, 100, 276}},
        {"larger, far off", {2000, 2000, 1000, 720}, {0, 24, 400, 276}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FittedInto(c.frame, area), c.fitted);
    }
}

QRect Available(const QWidget& window) {
    return window.screen()->availableGeometry();
}

TEST(ScreenFit, EachWindowShownOpensWithinTheScreen) {
    ASSERT_EQ(Available(QWidget()).size(), QSize(400, 400)) << "run with QT_SCALE_FACTOR=2";
    const ScreenFitting fitting;
    const struct {
        const char* name;
        QPoint at;
        QSize size;
        bool fixed;
        QSize opened;
    } cases[] = {
        {"a main window's default size", {0, 0}, {1000, 720}, false, {}},
        {"a saved place off the top left", {-300, -200}, {200, 150}, false, {200, 150}},
        {"a dialog of fixed size past the right", {350, 100}, {300, 180}, true, {300, 180}},
        {"a window that fits", {40, 30}, {200, 150}, false, {200, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog window;
        window.move(c.at);
        c.fixed ? window.setFixedSize(c.size) : window.resize(c.size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(Available(window).contains(frame))
            << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
        if (c.opened.isValid()) {
            EXPECT_EQ(window.size(), c.opened);
        }
    }
    // A window that fits is left where it was put.
    QDialog fits;
    fits.move(40, 30);
    fits.resize(200, 150);
    fits.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fits));
    EXPECT_EQ(fits.pos(), QPoint(40, 30));
}

TEST(ScreenFit, AWindowOfFixedSizeLargerThanTheScreenKeepsItsSizeAndItsTitleBarInView) {
    const ScreenFitting fitting;
    QDialog window;
    window.move(120, 90);
    window.setFixedSize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(600, 400));
    EXPECT_EQ(window.frameGeometry().topLeft(), Available(window).topLeft());
}

}  // namespace
}  // namespace dialtally
