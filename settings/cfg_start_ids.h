#pragma once

// Resource numbers of the Configure sheet's Start page and its controls.
namespace dialtally::cfg_start {

inline constexpr int kResource = 2014;
inline constexpr int kMinimized = 7082;
inline constexpr int kCmdLineMin = 7083;
inline constexpr int kCarrierExit = 7084;
inline constexpr int kCmdLineExit = 7085;
inline constexpr int kShowSummary = 7086;
inline constexpr int kExitPrompt = 7167;
inline constexpr int kMinOnStart = 7110;
inline constexpr int kStartOnLaunch = 7052;
inline constexpr int kStopOnExit = 40023;

}  // namespace dialtally::cfg_start
