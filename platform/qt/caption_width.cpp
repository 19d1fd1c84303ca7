#include "platform/qt/caption_width.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

namespace dialtally {

namespace {

// The window manager puts the window's icon and a close button beside the caption, each about
// as wide as the title bar is high, with some space around them.
constexpr int kTitleBarButtonRoom = 3;

QFont TitleFont() {
    // The window manager draws the caption in a font of its own, commonly a bold one of the
    // desktop's size.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

}  // namespace

int CaptionWidth(const QString& caption, int titleBarHeight) {
    return QFontMetrics(TitleFont()).horizontalAdvance(caption) +
           kTitleBarButtonRoom * titleBarHeight;
}

int TitleBarHeight(const QWidget* framed) {
    if (framed != nullptr) {
        if (const QWindow* window = framed->window()->windowHandle()) {
            const QMargins margins = window->frameMargins();
            if (margins.top() > margins.bottom()) {
                return margins.top() - margins.bottom();
            }
        }
    }
    // The caption's line with a few pixels above and below it.
    return QFontMetrics(TitleFont()).height() * 3 / 2;
}

}  // namespace dialtally
