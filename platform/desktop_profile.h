#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dialtally {

// The system profile of the desktop (win.ini on the original platform): the user's date
// settings in [Intl] and the program for text files in [Extensions].
class DesktopProfile {
  public:
    virtual ~DesktopProfile() = default;
    // The value of the key, nullopt when the profile has no such key.
    virtual std::optional<std::string> ProfileString(std::string_view section,
                                                     std::string_view key) = 0;
};

}  // namespace dialtally
