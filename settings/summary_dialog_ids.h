#pragma once

// Resource numbers of the Connection Summary and its controls.
namespace dialtally::summary_dialog {

inline constexpr int kResource = 2002;
inline constexpr int kOk = 1;
inline constexpr int kSession = 7180;
inline constexpr int kToday = 7181;
inline constexpr int kTotal = 7182;
inline constexpr int kPrime = 7183;
inline constexpr int kTotalCalls = 7184;
inline constexpr int kCallsToday = 7185;
inline constexpr int kSpeed = 7192;
inline constexpr int kReceived = 7186;
inline constexpr int kSent = 7187;
inline constexpr int kIcon = 3003;

}  // namespace dialtally::summary_dialog
