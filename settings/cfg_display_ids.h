#pragma once

// Resource numbers of the Configure sheet's Display page and its controls.
namespace dialtally::cfg_display {

inline constexpr int kResource = 2015;
inline constexpr int kNormalIcon = 7068;
inline constexpr int kFloatingDialog = 7069;
inline constexpr int kTrayIcon = 7126;
inline constexpr int kFloatingOnTop = 7160;
inline constexpr int kSelectFont = 7070;
inline constexpr int kStayOnTop = 7071;
inline constexpr int kSaveWinPos = 7072;
inline constexpr int kResetSession = 7073;
inline constexpr int kAutostart = 7074;
inline constexpr int kNotifications = 7075;

}  // namespace dialtally::cfg_display
