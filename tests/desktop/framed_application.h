#pragma once

#include "tests/desktop/framed_desktop.h"

namespace dialtally::testing {

// For the test programs whose windows are the test's own: runs the tests in a QApplication on
// an Xvfb of their own with openbox, where one starts, and offscreen otherwise. The program
// talks to no session bus: nothing of a run reaches the user's keyring or tray.
int RunOnFramedDesktop(int argc, char** argv);

// The desktop the tests run on; null where none could start, and the tests that need it skip.
FramedDesktop* Desktop();

}  // namespace dialtally::testing
