/*
 * Does the arithmetic for the floating window's caption, position and size, with no window calls,
 * so each result depends on the arguments alone. The position text is parsed and placed on
 * opening, and written back by KeptIconPos in the form it has with a title bar.
 */
#include "presenter/float_geometry.h"

#include "core/c_number.h"

namespace dialtally {

// Drops the label's first character; the label must not be empty, since substr(1) would throw.
std::string_view FloatCaption(Counter counter) {
    return CounterLabel(counter).substr(1);
}

std::array<std::string_view, 4> FloatCaptions() {
    return {FloatCaption(Counter::Session), FloatCaption(Counter::Today),
            FloatCaption(Counter::Prime), FloatCaption(Counter::Total)};
}

WindowPointXY ParseIconPos(std::string_view text) {
    const size_t comma = text.find(',');
    const int x = ParseCInt(text.substr(0, comma));
    // "10,20" gives {10, 20}, while "40" gives {40, 40}.
    return {x, comma == std::string_view::npos ? x : ParseCInt(text.substr(comma + 1))};
}

FloatPlacement PlaceFloatWindow(std::string_view iconPos, int textWidth, int textHeight,
                                const FloatFrame& frame, ScreenSize screen, bool titleBar) {
    WindowPointXY at = ParseIconPos(iconPos);
    WindowBox box{at.x, at.y, at.x + textWidth + 2 * frame.side,
                  at.y + textHeight + 2 * frame.bottom + frame.titleBar};
    if (box.right > screen.width) {
        // On a screen 1024 wide, a box 68 wide at 1000 ends at 1068, so it opens at 955. The box
        // itself keeps 1000.
        at.x = screen.width - box.Width() - 1;
    }
    if (box.bottom > screen.height) {
        at.y = screen.height - box.Height() - 1;
    }
    if (!titleBar) {
        // The box was sized with a title bar. In the lower half removing it moves the top down;
        // above, the bottom moves up.
        if (2 * box.top > screen.height) {
            at.y += frame.titleBar;
            box.top += frame.titleBar;
        } else {
            box.bottom -= frame.titleBar;
        }
    }
    return {at, box};
}

std::string KeptIconPos(const WindowBox& box, bool titleBar, int titleBarHeight,
                        ScreenSize screen) {
    int top = box.top;
    if (!titleBar && 2 * top > screen.height) {
        // Undoes the shift made on opening: with a bar of 20, a window opened from 400 sits at 420
        // and is kept as 400.
        top -= titleBarHeight;
    }
    return std::to_string(box.left) + ',' + std::to_string(top);
}

WindowBox ToggledTitleBarBox(const WindowBox& box, bool turnOn, int titleBarHeight,
                             ScreenSize screen) {
    WindowBox toggled = box;
    const int change = turnOn ? titleBarHeight : -titleBarHeight;
    if (2 * box.top >= screen.height) {
        toggled.top -= change;
    } else {
        toggled.bottom += change;
    }
    return toggled;
}

}  // namespace dialtally
