#pragma once

namespace dialtally::popup_menu {

// The two popup menus.
inline constexpr int kMainPopup = 4000;
inline constexpr int kFloatPopup = 4001;

// Their commands.
inline constexpr int kClipboardCapture = 8000;
inline constexpr int kFloatingDialog = 8001;
inline constexpr int kTrayIcon = 8002;
inline constexpr int kAlwaysOnTop = 8003;
inline constexpr int kLogOn = 8004;
inline constexpr int kLogEdit = 8005;
inline constexpr int kConfigureGeneral = 8006;
inline constexpr int kConfigureStart = 8007;
inline constexpr int kConfigureDisplay = 8008;
inline constexpr int kConfigureLog = 8009;
inline constexpr int kConfigureSound = 8010;
inline constexpr int kEditGeneral = 8011;
inline constexpr int kEditWarnings = 8012;
inline constexpr int kEditPrimeTime = 8013;
inline constexpr int kEditResets = 8014;
inline constexpr int kEditValues = 8015;
inline constexpr int kDisplaySession = 8016;
inline constexpr int kDisplayToday = 8017;
inline constexpr int kDisplayPrime = 8018;
inline constexpr int kDisplayTotal = 8019;
inline constexpr int kNormalIcon = 8020;
inline constexpr int kSessionSummary = 8021;
inline constexpr int kTitleBar = 8022;
inline constexpr int kStartTimer = 8023;
inline constexpr int kResetTimers = 8024;
inline constexpr int kLaunch = 8025;
inline constexpr int kLogView = 8026;
inline constexpr int kExit = 8027;

// Positions of the two sheet submenus, the same in both menus.
inline constexpr int kConfigureSubmenu = 0;
inline constexpr int kEditSubmenu = 1;

}  // namespace dialtally::popup_menu
