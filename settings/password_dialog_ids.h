#pragma once

// Resource numbers of the Enter Password dialog and its controls.
namespace dialtally::password_dialog {

inline constexpr int kResource = 2009;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kPassword = 7196;
inline constexpr int kMaxChars = 32;

}  // namespace dialtally::password_dialog
