#pragma once

class QWidget;

namespace dialtally {

// Tells the window manager that the window is never resized or maximized, so that it offers
// neither (Qt asks for a resizable frame even for a window of fixed size). To be called
// again after each change of the window's flags, which rewrites the request. Does nothing
// outside X11.
void AskForFixedFrame(QWidget& window);

// The same for a window that must never leave the screen either: the window manager offers to
// move and close it, not to minimize it, with a title bar or without any frame. To be called
// before the window is first shown and after each change of its flags.
void AskForPinnedFrame(QWidget& window, bool titleBar);

}  // namespace dialtally
