#pragma once

#include <string_view>

namespace dialtally {

inline constexpr std::string_view kProductName = "Dialtally Max";
inline constexpr std::string_view kVersionText = "v1.1";
inline constexpr std::string_view kWindowTitle = "Dialtally Max v1.1";

}  // namespace dialtally
