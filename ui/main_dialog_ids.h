#pragma once

// Resource numbers of the main dialog's controls; each control carries its number as its
// object name.
namespace dialtally::main_dialog {

inline constexpr int kSetupList = 7058;
inline constexpr int kEdit = 7023;
inline constexpr int kLaunch = 7003;
inline constexpr int kLeftBox = 7046;
inline constexpr int kLeftDisplay = 7016;
inline constexpr int kRightBox = 7033;
inline constexpr int kRightDisplay = 7017;
inline constexpr int kHelp = 7051;
inline constexpr int kConfigure = 7020;
inline constexpr int kStartStop = 7021;
inline constexpr int kClose = 1;
inline constexpr int kCarrierLabel = 7047;
inline constexpr int kPrimeLabel = 7111;
inline constexpr int kTotalCalls = 7147;
inline constexpr int kCallsToday = 7161;
inline constexpr int kPin = 40015;
inline constexpr int kPinned = 40016;
inline constexpr int kAbout = 40017;

// The dialog's size in dialog units.
inline constexpr int kWidthUnits = 188;
inline constexpr int kHeightUnits = 84;

}  // namespace dialtally::main_dialog
