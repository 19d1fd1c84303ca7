#pragma once

#include <optional>
#include <string>

#include "config/profile_document.h"
#include "core/general_settings.h"

namespace dialtally {

// The main window's place and size, as the full save stores it.
struct WindowRect {
    int left, top, width, height;
};

// What the full save takes from the running program besides the settings.
struct SaveContext {
    int realSetups = 0;
    int currentSetup = 0;
    // Only when the window is shown normally and its position is to be kept.
    std::optional<WindowRect> windowPosition;
};

// Start-up reads, in their order: the settings up to NumEntries come before the setups, Last,
// [FONTS] and WinPos after them. Values are taken as stored; the callers apply the special
// rules of P3 and GrabName.
void ReadSettingsBeforeSetups(const ProfileDocument& doc, GeneralSettings& settings);
void ReadSettingsAfterSetups(const ProfileDocument& doc, GeneralSettings& settings, bool readLast);
void ReadLinuxSettings(const ProfileDocument& doc, GeneralSettings& settings);

// The full save of [GENERAL] and [FONTS] in its order; [LINUX] is written after the setups.
void WriteGeneralSettings(ProfileDocument& doc, const GeneralSettings& settings,
                          const SaveContext& context);
void WriteLinuxSettings(ProfileDocument& doc, const GeneralSettings& settings);
// One key as the settings hold it.
void WriteSetting(ProfileDocument& doc, const GeneralSettings& settings, const SettingKey& key);

// The layout version the full save writes.
inline constexpr std::string_view kCurrentVersion = "3.0";

}  // namespace dialtally
