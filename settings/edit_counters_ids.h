#pragma once

// Resource numbers of the Edit sheet's Values page and its controls.
namespace dialtally::edit_counters {

inline constexpr int kResource = 2023;
inline constexpr int kPrimeLabel = 40024;
// The current values.
inline constexpr int kTotalTime = 7017;
inline constexpr int kPrimeTime = 7031;
inline constexpr int kTodayTime = 7000;
inline constexpr int kSessionTime = 7001;
inline constexpr int kTotalCalls = 7153;
inline constexpr int kCallsToday = 7164;
// The reset values.
inline constexpr int kTotalReset = 7122;
inline constexpr int kPrimeReset = 7125;
inline constexpr int kTodayReset = 7123;
inline constexpr int kSessionReset = 7124;
inline constexpr int kCallsReset = 7154;
inline constexpr int kCallsTodayReset = 7163;
inline constexpr int kRoundUp = 7155;

}  // namespace dialtally::edit_counters
