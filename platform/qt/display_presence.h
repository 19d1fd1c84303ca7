#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dialtally {

// Whether the window system Qt is about to start on needs a display the environment does not
// name: the X11 and Wayland platforms (Qt's default among them) without DISPLAY and
// WAYLAND_DISPLAY. A platform that draws nowhere visible (offscreen, minimal, vnc, ...) needs
// none. `platform` is the value of a -platform option; without one, QT_QPA_PLATFORM decides.
bool LacksDisplay(const std::optional<std::string>& platform);

// The one line a program says before it ends for want of a display.
std::string NoDisplayMessage(std::string_view program);

}  // namespace dialtally
