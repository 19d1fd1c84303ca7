#pragma once

#include <string>
#include <string_view>

namespace dialtally {

// The version is written here once; the title, the About box and --version take it from here.
inline constexpr std::string_view kVersionNumber = "1.1";
inline constexpr std::string_view kProductName = "Dialtally";
inline constexpr std::string_view kEditionPrefix = " Max v";

// "Dialtally Max v1.1"
inline std::string WindowTitle() {
    return std::string(kProductName) + std::string(kEditionPrefix) + std::string(kVersionNumber);
}

}  // namespace dialtally
