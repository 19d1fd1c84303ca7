#pragma once

#include <string_view>

#include "core/session_account.h"

namespace dialtally {

// The small window that stands in for the hidden main window. It draws what it is told; its
// clicks go to the controller as restore and menu requests.
class FloatSurface {
  public:
    virtual ~FloatSurface() = default;
    // False when the window cannot be made.
    virtual bool Open() = 0;
    // Keeps its position for the next opening.
    virtual void Close() = 0;
    virtual void SetCaption(std::string_view caption) = 0;
    virtual void ShowTime(std::string_view text, bool warning) = 0;
};

// The notification-area icon that stands in for the hidden main window.
class TraySurface {
  public:
    virtual ~TraySurface() = default;
    // Something on the desktop shows notification-area icons.
    virtual bool Available() const = 0;
    // Shown with an empty tip.
    virtual void Add(IconKind kind) = 0;
    virtual void SetTip(std::string_view tip) = 0;
    virtual void Remove() = 0;
};

}  // namespace dialtally
