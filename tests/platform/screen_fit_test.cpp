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

struct Opened {
    QPoint at;
    QRect frame;
    QSize size;
};

// A window put at `at` with `size` (a fixed one, or one the user may resize), as it shows.
Opened Open(QPoint at, QSize size, bool fixed) {
    QDialog window;
    window.move(at);
    fixed ? window.setFixedSize(size) : window.resize(size);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return {window.pos(), window.frameGeometry(), window.size()};
}

TEST(ScreenFit, EachWindowShownOpensWithinTheScreen) {
    const QRect available = Available(QWidget());
    ASSERT_EQ(available.size(), QSize(400, 400)) << "run with QT_SCALE_FACTOR=2";
    const ScreenFitting fitting;
    const struct {
        const char* name;
        QPoint at;
        QSize size;
        bool fixed;
        QSize opened;  // none for any size that fits
        bool staysPut;
    } cases[] = {
        {"a main window's default size", {0, 0}, {1000, 720}, false, {}, false},
        {"a saved place off the top left", {-300, -200}, {200, 150}, false, {200, 150}, false},
        {"a dialog of fixed size past the right", {350, 100}, {300, 180}, true, {300, 180}, false},
        {"a window that fits", {40, 30}, {200, 150}, false, {200, 150}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened opened = Open(c.at, c.size, c.fixed);
        EXPECT_TRUE(available.contains(opened.frame))
            << opened.frame.x() << ',' << opened.frame.y() << ' ' << opened.frame.width() << 'x'
            << opened.frame.height();
        if (c.opened.isValid()) {
            EXPECT_EQ(opened.size, c.opened);
        }
        if (c.staysPut) {
            EXPECT_EQ(opened.at, c.at);
        }
    }
}

TEST(ScreenFit, AWindowOfFixedSizeLargerThanTheScreenKeepsItsSizeAndItsTitleBarInView) {
    const ScreenFitting fitting;
    const Opened opened = Open({120, 90}, {600, 400}, true);
    EXPECT_EQ(opened.size, QSize(600, 400));
    EXPECT_EQ(opened.frame.topLeft(), Available(QWidget()).topLeft());
}

}  // namespace
}  // namespace dialtally
