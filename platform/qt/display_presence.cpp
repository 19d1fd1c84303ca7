/*
 * Judges from the environment and the platform choice whether Qt would start on a window system
 * that has no display to reach, and words the message for that case.
 */
#include "platform/qt/display_presence.h"

#include <cstdlib>

namespace dialtally {

namespace {

// A variable that is set but empty counts as not set.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// QT_QPA_PLATFORM may list platforms to try in turn ("wayland;xcb"): any one that needs no
// display is enough.
bool NeedsDisplay(std::string_view platforms) {
    if (platforms.empty()) {
        return true;
    }
    while (!platforms.empty()) {
        const size_t end = platforms.find(';');
        const std::string_view one = platforms.substr(0, end);
        // Arguments after a colon are cut off, so "vnc:size=800x600" is judged as "vnc"; the
        // prefix tests also cover names such as "wayland-egl".
        const std::string_view name = one.substr(0, one.find(':'));
        if (!name.empty() && !name.starts_with("xcb") && !name.starts_with("wayland")) {
            return false;
        }
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return true;
}

}  // namespace

bool LacksDisplay(const std::optional<std::string>& platform) {
    if (Named("DISPLAY") || Named("WAYLAND_DISPLAY")) {
        return false;
    }
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    // A given option hides the variable even when it is empty, and empty means Qt's default.
    return NeedsDisplay(platform ? *platform : (chosen != nullptr ? chosen : ""));
}

std::string NoDisplayMessage(std::string_view program) {
    return std::string(program) + ": no display: set DISPLAY or WAYLAND_DISPLAY\n";
}

}  // namespace dialtally
