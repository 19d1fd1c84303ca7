#pragma once

// Resource numbers of the Configure sheet's Security page and its controls.
namespace dialtally::cfg_security {

inline constexpr int kResource = 2024;
inline constexpr int kConfigureLocked = 7193;
inline constexpr int kEditLocked = 7194;
inline constexpr int kPasswordLabel = 7195;
inline constexpr int kPassword = 7131;
inline constexpr int kMaxChars = 32;

}  // namespace dialtally::cfg_security
