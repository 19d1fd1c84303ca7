// The floating window itself under a real window manager, whose frame it must measure and
// honour: placing, the title bar coming and going, and keep-above.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/desktop/x_input.h"
#include "tests/support/arranged_settings.h"
#include "ui/float_display.h"

namespace dialtally::testing {
namespace {

// The outer rectangle as the X server and the window manager have it.
std::optional<QRect> OuterOf(const QWidget& window) {
    return Desktop()->FrameOf(Hex(window));
}

bool Above(const QWidget& window) {
    return Desktop()
        ->Run(QStringLiteral("xprop"),
              {QStringLiteral("-id"), Hex(window), QStringLiteral("_NET_WM_STATE")})
        .contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

TEST(FloatWindow, TheTitleBarComesAndGoesAboutTheBottomEdgeInTheLowerHalf) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    settings.IconPos = "100,500";
    settings.FDTitle = 1;
    settings.FDOnTop = 1;
    KeptIconPositions kept{model};
    QtFloatDisplay display(model);
    ASSERT_TRUE(display.Open());
    const CFloatDlg& window = *display.Window();
    std::optional<QRect> outer;
    // Where the X server has it, once the program has heard of it too: the commands start
    // from the program's idea of the window.
    const auto settlesAt = [&](const std::function<bool(const QRect&)>& wanted) {
        return QTest::qWaitFor([&] {
            outer = OuterOf(window);
            return outer && wanted(*outer) && window.frameGeometry() == *outer;
        });
    };
    ASSERT_TRUE(settlesAt([](const QRect& r) { return r.topLeft() == QPoint(100, 500); }))
        << (outer ? outer->y() : -1);
    const QMargins frame = *Desktop()->FrameExtents(Hex(window));
    const int titleBar = frame.top() - frame.bottom();
    ASSERT_GT(titleBar, 0);
    const int bottom = outer->bottom();
    EXPECT_TRUE(Above(window));

    display.ToggleTitleBar();
    EXPECT_EQ(settings.FDTitle, 0);
    EXPECT_TRUE(settlesAt([&](const QRect& r) {
        return r.left() == 100 && r.top() == 500 + titleBar && r.bottom() == bottom;
    })) << (outer ? outer->y() : -1)
        << ' ' << (outer ? outer->bottom() : -1);
    EXPECT_EQ(Desktop()->FrameExtents(Hex(window))->top(), 0);

    display.ToggleTitleBar();
    EXPECT_TRUE(settlesAt([&](const QRect& r) {
        return r.topLeft() == QPoint(100, 500) && r.bottom() == bottom;
    })) << (outer ? outer->y() : -1)
        << ' ' << (outer ? outer->bottom() : -1);

    display.ToggleAlwaysOnTop();
    EXPECT_EQ(settings.FDOnTop, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Above(window); }));

    display.Close();
    EXPECT_EQ(kept.kept, std::vector<std::string>{"100,500"});
}

// Nothing else of the meter shows while the floating window stands in: the window manager
// offers no minimize and no maximize on it, with or without its title bar, and an iconify asked
// of it from outside leaves it where it is.
TEST(FloatWindow, TheFrameOffersNoMinimizeAndAnIconifyLeavesTheWindowShown) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    settings.IconPos = "200,200";
    settings.FDTitle = 1;
    QtFloatDisplay display(model);
    ASSERT_TRUE(display.Open());
    const CFloatDlg& window = *display.Window();
    ASSERT_TRUE(Framed(window));
    const auto allowed = [&] {
        return Desktop()->Run(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(window),
                                                        QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    };
    for (int toggle = 0; toggle < 2; ++toggle) {
        SCOPED_TRACE(settings.FDTitle);
        // A change of the flags makes Qt name its own window type again before the frame is
        // asked for anew, and the window manager answers each in turn: what it allows once
        // both are answered is what counts.
        QString actions;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            actions = allowed();
            return actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")) &&
                   !actions.contains(QStringLiteral("MINIMIZE")) &&
                   !actions.contains(QStringLiteral("MAXIMIZE"));
        })) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QStringLiteral("MINIMIZE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE"))) << actions.toStdString();
        display.ToggleTitleBar();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const std::optional<QMargins> frame = Desktop()->FrameExtents(Hex(window));
            return frame && (frame->top() > 0) == (settings.FDTitle != 0);
        }));
    }

    const std::optional<QRect> before = OuterOf(window);
    ASSERT_TRUE(before);
    QSignalSpy restores(&display, &QtFloatDisplay::RestoreRequested);
    Desktop()->Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), Hex(window)});
    // The window manager handles its requests in turn: once a later move is done, the iconify
    // has been answered.
    Desktop()->Run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), Hex(window),
                                               QStringLiteral("300"), QStringLiteral("300")});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::optional<QRect> outer = OuterOf(window);
        return restores.size() > 0 || (outer && outer->topLeft() != before->topLeft());
    }));
    // A window manager that iconified it all the same is answered by a restore request, which
    // may come after the move.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return restores.size() > 0 || Desktop()->Viewable(Hex(window)); }));
    display.Close();
}

}  // namespace
}  // namespace dialtally::testing

int main(int argc, char** argv) {
    return dialtally::testing::RunOnFramedDesktop(argc, argv);
}
