#pragma once

#include <array>

// Resource numbers of the Configure sheet's Log page and its controls.
namespace dialtally::cfg_log {

inline constexpr int kResource = 2016;
inline constexpr int kLogFile = 7087;
inline constexpr int kThreeLine = 7089;
inline constexpr int kOneLineText = 7088;
inline constexpr int kOneLineData = 7030;
inline constexpr int kOneFile = 7057;
inline constexpr int kPrimeFiles = 7006;
inline constexpr int kConnectionFiles = 7010;
inline constexpr int kItemsLabel = 7116;
inline constexpr int kDate = 7053;
inline constexpr int kTime = 7004;
inline constexpr int kSetupName = 7008;
inline constexpr int kSessionTotal = 7012;
inline constexpr int kTotalTime = 7014;
inline constexpr int kPrimeTotal = 7114;
inline constexpr int kDailyTotal = 7115;
inline constexpr int kCallCount = 7159;
inline constexpr int kEditLog = 7117;
inline constexpr int kViewLog = 7165;

// The item boxes by the bit of LogOpt each one stands for.
inline constexpr std::array kItems{kDate,      kTime,       kSetupName,  kSessionTotal,
                                   kTotalTime, kPrimeTotal, kDailyTotal, kCallCount};
inline constexpr std::array kStyles{kThreeLine, kOneLineText, kOneLineData};
inline constexpr std::array kFileModes{kOneFile, kPrimeFiles, kConnectionFiles};

}  // namespace dialtally::cfg_log
