/*
 * Keeps windows within reach on their screen. An event filter on the application fits a window
 * when it is shown; if its frame margins are not known by then, it waits in awaitingFrame_ until a
 * move or resize finds them known, and is fitted once more. The filter only watches and lets the
 * events through.
 */
#include "platform/qt/screen_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace dialtally {

namespace {

QScreen* ScreenOf(const QWidget& window) {
    // screenAt answers null when the centre lies on no screen.
    QScreen* under = QGuiApplication::screenAt(window.frameGeometry().center());
    return under != nullptr ? under : window.screen();
}

// The windows a window manager frames and places: menus, tooltips and the tray's own icon
// window place themselves.
bool FittedWindow(const QObject* object) {
    if (!object->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<const QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
           !widget->windowFlags().testFlag(Qt::BypassWindowManagerHint);
}

// Margins of zero count as not known yet, so a window without a frame stays in the list until it
// is hidden or destroyed.
bool FrameKnown(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && !handle->frameMargins().isNull();
}

}  // namespace

QRect FittedInto(const QRect& frame, const QRect& available) {
    // The size is cut first, so that the upper bounds below cannot fall under the lower ones, as
    // std::clamp requires. A 1200x500 frame at (900, 400) in a 1000x800 area at (0, 0) becomes
    // 1000x500 at (0, 300).
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::clamp(frame.left(), available.left(),
                                available.left() + available.width() - size.width());
    const int top = std::clamp(frame.top(), available.top(),
                               available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

void FitOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize excess = frame.size() - FittedInto(frame, available).size();
    if (!excess.isNull()) {
        // The excess of the frame comes off the inner size, as resize() counts no frame. A minimum
        // size may limit this, so the frame is measured again below.
        window.resize(window.size() - excess);
    }
    // Moved only when it must be: a window that was never moved is left to the window
    // manager's own placement.
    const QPoint place =
        FittedInto(QRect(frame.topLeft(), window.frameGeometry().size()), available).topLeft();
    if (place != frame.topLeft()) {
        window.move(place);
    }
}

ScreenFitting::ScreenFitting() {
    QCoreApplication::instance()->installEventFilter(this);
}

ScreenFitting::~ScreenFitting() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ScreenFitting::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move &&
        type != QEvent::Resize) {
        return false;
    }
    if (!FittedWindow(watched)) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    // Windows destroyed while waiting are dropped before the search, because erasing would
    // invalidate its iterator.
    std::erase_if(awaitingFrame_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    const auto awaiting = std::find(awaitingFrame_.begin(), awaitingFrame_.end(), window);
    if (type == QEvent::Show && !event->spontaneous()) {
        FitOnScreen(*window);
        if (awaiting == awaitingFrame_.end() && !FrameKnown(*window)) {
            awaitingFrame_.emplace_back(window);
        }
    } else if (type == QEvent::Hide && awaiting != awaitingFrame_.end()) {
        awaitingFrame_.erase(awaiting);
    } else if ((type == QEvent::Move || type == QEvent::Resize) &&
               awaiting != awaitingFrame_.end() && FrameKnown(*window)) {
        // Taken off the list before fitting, whose own resize and move come back through this
        // filter.
        awaitingFrame_.erase(awaiting);
        FitOnScreen(*window);
    }
    return false;
}

}  // namespace dialtally
