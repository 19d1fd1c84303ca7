#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/counter.h"

namespace dialtally {

// The floating window's caption: the name of the counter it follows.
std::string_view FloatCaption(Counter counter);
// Every caption it may show, so that its title bar has room for the longest.
std::array<std::string_view, 4> FloatCaptions();

// The sizes of the window manager's frame that the floating window's rules need: the width of
// the frame at each side, its height at the bottom, and the title bar's height above the
// client area.
struct FloatFrame {
    int side = 0;
    int bottom = 0;
    int titleBar = 0;
    bool operator==(const FloatFrame&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A window's outer rectangle, frame included; right and bottom are one past the last pixel.
struct WindowBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const WindowBox&) const = default;
};

struct WindowPointXY {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPointXY&) const = default;
};

// IconPos: "x,y", or one number for both.
WindowPointXY ParseIconPos(std::string_view text);

// Where the floating window opens, for a time text of textWidth x textHeight pixels: placed at
// `at` with the size of `box`, which keeps the position before the screen clamp.
struct FloatPlacement {
    WindowPointXY at;
    WindowBox box;
};
FloatPlacement PlaceFloatWindow(std::string_view iconPos, int textWidth, int textHeight,
                                const FloatFrame& frame, ScreenSize screen, bool titleBar);

// What IconPos keeps of the window at `box`: where it would be with a title bar, so that a
// window in the lower half keeps its bottom edge when its title bar comes and goes.
std::string KeptIconPos(const WindowBox& box, bool titleBar, int titleBarHeight, ScreenSize screen);

// The window's rectangle once its title bar is turned on (or off); the bottom edge stays for a
// window at or below the middle of the screen, the top edge for one above it.
WindowBox ToggledTitleBarBox(const WindowBox& box, bool turnOn, int titleBarHeight,
                             ScreenSize screen);

}  // namespace dialtally
