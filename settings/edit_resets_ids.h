#pragma once

// Resource numbers of the Edit sheet's Resets page and its controls.
namespace dialtally::edit_resets {

inline constexpr int kResource = 2022;
inline constexpr int kNoResets = 7037;
inline constexpr int kDaily = 7038;
inline constexpr int kWeekly = 7039;
inline constexpr int kMonthly = 7040;
inline constexpr int kTextAbove = 7092;
inline constexpr int kResetText = 7041;
inline constexpr int kTextBelow = 7093;

}  // namespace dialtally::edit_resets
