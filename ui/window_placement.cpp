#include "ui/window_placement.h"

#include "core/c_number.h"

namespace dialtally {

WindowPoint StoredWindowPosition(std::string_view winPos) {
    WindowPoint position;
    position.x = ParseCInt(winPos);
    const size_t comma = winPos.find(',');
    position.y = comma == std::string_view::npos ? 0 : ParseCInt(winPos.substr(comma + 1));
    return position;
}

WindowPoint ClampToScreen(WindowPoint position, int width, int height, int screenWidth,
                          int screenHeight) {
    if (position.x + width > screenWidth) {
        position.x = screenWidth - width - 1;
    }
    if (position.y + height > screenHeight) {
        position.y = screenHeight - height - 1;
    }
    return position;
}

}  // namespace dialtally
