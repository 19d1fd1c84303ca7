#pragma once

#include <optional>
#include <string>

namespace dialtally {

// The desktop's clipboard, text only.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // The clipboard's text as UTF-8; nullopt when it holds no text (a picture, files, nothing)
    // or cannot be read now.
    virtual std::optional<std::string> Text() = 0;
    // Empties the clipboard; false when it still holds what it held.
    virtual bool Empty() = 0;
};

}  // namespace dialtally
