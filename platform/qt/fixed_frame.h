#pragma once

class QWidget;

namespace dialtally {

// Tells the window manager that the window is never resized or maximized, so that it offers
// neither (Qt asks for a resizable frame even for a window of fixed size). To be called
// again after each change of the window's flags, which rewrites the request. Does nothing
// outside X11.
void AskForFixedFrame(QWidget& window);

}  // namespace dialtally
