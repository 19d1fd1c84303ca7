#pragma once

// Resource numbers of the connect dialog, its controls, icons and timers.
namespace dialtally::connect_dialog {

inline constexpr int kResource = 2004;
inline constexpr int kExit = 1;
inline constexpr int kStatusIcon = 7157;
inline constexpr int kEntryName = 7158;
inline constexpr int kStatusLine = 7132;
inline constexpr int kDial = 7133;
inline constexpr int kSettings = 7156;

inline constexpr int kIdleIcon = 3005;
inline constexpr int kDialingIcon = 3006;

inline constexpr int kAutoDialTimer = 1030;
inline constexpr int kAutoDialDelayMs = 300;
inline constexpr int kRedialTimer = 1026;
inline constexpr int kRedialPeriodMs = 980;

}  // namespace dialtally::connect_dialog
