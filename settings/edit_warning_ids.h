#pragma once

// Resource numbers of the Edit sheet's Warning page and its controls.
namespace dialtally::edit_warning {

inline constexpr int kResource = 2020;
inline constexpr int kEnable = 7002;
inline constexpr int kTotal = 7027;
inline constexpr int kTotalLabel = 7034;
inline constexpr int kPrime = 7036;
inline constexpr int kPrimeLabel = 7035;
inline constexpr int kSession = 7112;
inline constexpr int kSessionLabel = 7113;
inline constexpr int kDaily = 7143;
inline constexpr int kDailyLabel = 7142;

}  // namespace dialtally::edit_warning
