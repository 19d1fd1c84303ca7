#pragma once

// Resource numbers of the Configure sheet's General page and its controls.
namespace dialtally::cfg_general {

inline constexpr int kResource = 2013;
inline constexpr int kManual = 7076;
inline constexpr int kAutoDetect = 7077;
inline constexpr int kPort1 = 7078;
inline constexpr int kPort2 = 7079;
inline constexpr int kPort3 = 7080;
inline constexpr int kPort4 = 7081;
inline constexpr int kCapture = 7056;
inline constexpr int kCaptureWhileTiming = 7120;
inline constexpr int kCaptureFileLabel = 7121;
inline constexpr int kCaptureFile = 7119;
inline constexpr int kBrowse = 7118;

}  // namespace dialtally::cfg_general
