#pragma once

#include <QString>

class QWidget;

namespace dialtally {

// The width a window needs for the window manager to show `caption` whole on a title bar
// `titleBarHeight` pixels high, beside the buttons it puts there.
int CaptionWidth(const QString& caption, int titleBarHeight);

// The height of the window manager's title bar over `framed` once it is framed; before that,
// or without a window, what one is commonly for the title font.
int TitleBarHeight(const QWidget* framed);

}  // namespace dialtally
