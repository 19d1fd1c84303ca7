#pragma once

#include <string_view>

namespace dialtally {

struct WindowPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPoint&) const = default;
};

// The left and top of a stored "left,top,width,height"; the rest is not read.
WindowPoint StoredWindowPosition(std::string_view winPos);

// Moves a window that would reach past the screen's right or bottom edge back onto it.
WindowPoint ClampToScreen(WindowPoint position, int width, int height, int screenWidth,
                          int screenHeight);

}  // namespace dialtally
