#pragma once

// Resource numbers of the About box and its controls.
namespace dialtally::about_dialog {

inline constexpr int kResource = 2011;
inline constexpr int kOk = 1;
inline constexpr int kProductLines = 7176;
inline constexpr int kVersionLabel = 7189;
inline constexpr int kVersion = 7174;
inline constexpr int kCostModuleLabel = 7190;
inline constexpr int kCostModule = 7175;
inline constexpr int kLicence = 7177;
inline constexpr int kIcon = 3000;
inline constexpr int kPicture = 20016;

}  // namespace dialtally::about_dialog
