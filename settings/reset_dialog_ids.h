#pragma once

// Resource numbers of the Reset Timers dialog and its controls.
namespace dialtally::reset_dialog {

inline constexpr int kResource = 2005;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kSession = 7148;
inline constexpr int kToday = 7150;
inline constexpr int kTotal = 7149;
inline constexpr int kPrime = 7151;
inline constexpr int kTotalCalls = 7152;
inline constexpr int kCallsToday = 7162;

}  // namespace dialtally::reset_dialog
