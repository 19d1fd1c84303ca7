#pragma once

// Resource numbers of the Configure sheet's Sound page and its controls.
namespace dialtally::cfg_sound {

inline constexpr int kResource = 2017;
inline constexpr int kWarnSound = 7054;
inline constexpr int kWarnFile = 7063;
inline constexpr int kWarnBrowse = 7062;
inline constexpr int kWarnTest = 7059;
inline constexpr int kIntervalLabel = 7091;
inline constexpr int kInterval = 7090;
inline constexpr int kStartSound = 7005;
inline constexpr int kStartFile = 7065;
inline constexpr int kStartBrowse = 7064;
inline constexpr int kStartTest = 7060;
inline constexpr int kStopSound = 7009;
inline constexpr int kStopFile = 7067;
inline constexpr int kStopBrowse = 7066;
inline constexpr int kStopTest = 7061;

}  // namespace dialtally::cfg_sound
