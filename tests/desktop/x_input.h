#pragma once

#include <QTest>
#include <QWidget>

#include "tests/desktop/framed_application.h"

namespace dialtally::testing {

inline constexpr int kXStepTimeoutMs = 10000;

// The X window id of a window of this process, as xdotool and xwininfo take it.
inline QString Hex(const QWidget& window) {
    return QStringLiteral("0x") + QString::number(window.winId(), 16);
}

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 3;

// A click of the user's on the X server at `at` in `widget`.
inline void ClickAt(const QWidget& widget, QPoint at, int button = kLeftButton) {
    const QPoint inWindow = widget.mapTo(widget.window(), at);
    Desktop()->Run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--window"), Hex(*widget.window()),
                    QString::number(inWindow.x()), QString::number(inWindow.y()),
                    QStringLiteral("click"), QString::number(button)});
}

// A click in the middle of `control`.
inline void ClickOn(const QWidget& control) {
    ClickAt(control, control.rect().center());
}

// Keys typed on the X server, to whichever window has the focus.
inline void TypeKeys(const QStringList& arguments) {
    Desktop()->Run(QStringLiteral("xdotool"), arguments);
}

// Shown, framed by the window manager and standing where the program placed it, so that a
// click lands where the test aims.
inline bool Framed(const QWidget& window) {
    return QTest::qWaitFor(
        [&] {
            return window.isVisible() && Desktop()->Viewable(Hex(window)) &&
                   Desktop()->FrameOf(Hex(window)) == window.frameGeometry();
        },
        kXStepTimeoutMs);
}

}  // namespace dialtally::testing
