#pragma once

// Resource numbers of the Edit sheet's General page and its controls.
namespace dialtally::edit_general {

inline constexpr int kResource = 2019;
inline constexpr int kPosition = 7024;
inline constexpr int kCarrierDelay = 7144;
inline constexpr int kDelaySeconds = 7145;
inline constexpr int kSecondsLabel = 7146;
inline constexpr int kTitle = 7025;
inline constexpr int kEnableLaunch = 7003;
inline constexpr int kDialUpEntry = 7128;
inline constexpr int kNormalProgram = 7127;
inline constexpr int kProgram = 7026;
inline constexpr int kProgramBrowse = 7050;
inline constexpr int kBatchLabel = 7135;
inline constexpr int kBatchFile = 7136;
inline constexpr int kBatchBrowse = 7137;

}  // namespace dialtally::edit_general
