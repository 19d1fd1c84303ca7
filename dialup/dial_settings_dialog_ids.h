#pragma once

// Resource numbers of the dial settings dialog and its controls.
namespace dialtally::dial_settings_dialog {

inline constexpr int kResource = 2006;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kUserName = 7130;
inline constexpr int kPassword = 7131;
inline constexpr int kSavePassword = 7134;
inline constexpr int kAutoDial = 7138;
inline constexpr int kRedialEnable = 7139;
inline constexpr int kRedialSecs = 7140;
inline constexpr int kSecs = 7141;
inline constexpr int kNoWinConnDlg = 7191;

}  // namespace dialtally::dial_settings_dialog
