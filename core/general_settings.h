#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dialtally {

// The C++ types of the rows' type column.
namespace setting_types {
using Int = int32_t;
using Unsigned = uint32_t;
using Byte = uint8_t;  // one byte of a platform record, stored as an int
using Text = std::string;
}  // namespace setting_types

// The settings that logic reads as codes, in their stored numbers. The accessors of
// GeneralSettings give no code for a number outside the key's range, which the file may hold.
// FloatIcon: what stands in for the main window while it is minimized.
enum class MinimizedDisplay : int32_t { Icon = 0, FloatingWindow = 1, Tray = 2 };
// SessMode and DisplayMode: the counters of the left and the right display.
enum class LeftCounterChoice : int32_t { Today = 0, Session = 1 };
enum class RightCounterChoice : int32_t { Prime = 0, Total = 1 };
// IconMode: the display that the minimized display follows.
enum class FollowedDisplay : int32_t { Right = 0, Left = 1 };
// CarrierMode: where the modem's carrier line is read.
enum class CarrierReading : int32_t { ModemLines = 0, SerialStatusTable = 1 };
// LogMode: one log file, one each for prime and non-prime time, one per setup.
enum class LogFiles : int32_t { OneFile = 0, PrimeTimeFiles = 1, SetupFiles = 2 };

// The general settings, one member per configuration key and named after it, as the rows of
// core/general_setting_rows.inc declare them. Defaults come from the key table, so a
// default-constructed object holds every default.
struct GeneralSettings {
    GeneralSettings();

    bool IsManual() const { return Mode != 0; }
    std::optional<MinimizedDisplay> MinimizedDisplayCode() const;
    std::optional<LeftCounterChoice> LeftCounterCode() const;
    std::optional<RightCounterChoice> RightCounterCode() const;
    std::optional<FollowedDisplay> FollowedDisplayCode() const;
    std::optional<CarrierReading> CarrierReadingCode() const;
    std::optional<LogFiles> LogFilesCode() const;

    // clang-format off
#define DIALTALLY_SETTING(type, name, ...) setting_types::type name;
#include "core/general_setting_rows.inc"
#undef DIALTALLY_SETTING
    // clang-format on
};

inline constexpr std::string_view kGeneralSection = "GENERAL";
inline constexpr std::string_view kFontsSection = "FONTS";
inline constexpr std::string_view kLinuxSection = "LINUX";

using SettingMember = std::variant<int32_t GeneralSettings::*, uint32_t GeneralSettings::*,
                                   uint8_t GeneralSettings::*, std::string GeneralSettings::*>;

// The values a number key may take where a dialog sets it; the file itself may hold any.
struct SettingRange {
    int64_t min = INT32_MIN;
    int64_t max = UINT32_MAX;
};

// The start-up read: the settings before the setups, Last after them (unless the command line
// names a setup), then the fonts and the window position; [LINUX] is read first of all.
enum class ReadPhase { BeforeSetups, LastSetup, AfterSetups, Linux };
// The full save writes [GENERAL] and [FONTS] before the setups and [LINUX] after them. Some
// keys it leaves to others: their owner writes them, or the store does as they change.
enum class SavePhase { Full, Linux, ByOwner, OnChange, Never };

struct ReadPlace {
    ReadPhase phase;
    int position;  // from 1 within its phase
};
struct SavePlace {
    SavePhase phase;
    int position = 0;  // from 1 within Full and Linux
};

// Where the user edits a setting; the Configure sheet's OK takes exactly its own keys.
enum class EditedOn { Elsewhere, ConfigureSheet };

struct SettingKey {
    std::string_view section;
    std::string_view name;
    SettingMember member;
    int64_t defaultNumber = 0;
    std::string_view defaultText = {};
    int textLimit = 0;  // characters read back, for text keys
    SettingRange range = {};
    ReadPlace read = {ReadPhase::BeforeSetups, 0};
    SavePlace save = {SavePhase::Never};
    EditedOn editedOn = EditedOn::Elsewhere;
};

namespace setting_keys {

using S = GeneralSettings;

// The words of the rows' columns.
struct TextLimit {
    int chars;
};
constexpr SettingRange Range(int64_t min, int64_t max) {
    return {min, max};
}
constexpr TextLimit Chars(int chars) {
    return {chars};
}
constexpr SettingRange kSwitch{0, 1};
constexpr SettingRange kAnyInt{INT32_MIN, INT32_MAX};
constexpr std::string_view kGeneral = kGeneralSection;
constexpr std::string_view kFonts = kFontsSection;
constexpr std::string_view kLinux = kLinuxSection;
constexpr ReadPhase kBeforeSetups = ReadPhase::BeforeSetups;
constexpr ReadPhase kLastSetup = ReadPhase::LastSetup;
constexpr ReadPhase kAfterSetups = ReadPhase::AfterSetups;
constexpr ReadPhase kLinuxRead = ReadPhase::Linux;
constexpr SavePhase kFullSave = SavePhase::Full;
constexpr SavePhase kLinuxSave = SavePhase::Linux;
constexpr ReadPlace ReadAt(ReadPhase phase, int position) {
    return {phase, position};
}
constexpr SavePlace SaveAt(SavePhase phase, int position) {
    return {phase, position};
}
constexpr SavePlace WrittenByOwner{SavePhase::ByOwner};
constexpr SavePlace WrittenOnChange{SavePhase::OnChange};
constexpr SavePlace NeverSaved{SavePhase::Never};
constexpr EditedOn OnConfigure = EditedOn::ConfigureSheet;
constexpr EditedOn Elsewhere = EditedOn::Elsewhere;

template <class Number>
constexpr SettingKey Row(std::string_view section, std::string_view name, Number S::*member,
                         int64_t value, SettingRange range, ReadPlace read, SavePlace save,
                         EditedOn editedOn) {
    return {section, name, member, value, {}, 0, range, read, save, editedOn};
}
constexpr SettingKey Row(std::string_view section, std::string_view name, std::string S::*member,
                         std::string_view value, TextLimit limit, ReadPlace read, SavePlace save,
                         EditedOn editedOn) {
    return {section, name, member, 0, value, limit.chars, {}, read, save, editedOn};
}

// Every general key, declared once, in the order of its row.
inline constexpr std::array kAll{
#define DIALTALLY_SETTING(type, name, section, value, limit, read, save, editedOn) \
    Row(k##section, #name, &S::name, value, limit, read, save, editedOn),
#include "core/general_setting_rows.inc"
#undef DIALTALLY_SETTING
};

// Where `member` stands in kAll; a member without a key makes the caller fail to compile.
consteval size_t IndexOf(SettingMember member) {
    for (size_t i = 0; i < kAll.size(); ++i) {
        if (kAll[i].member == member) {
            return i;
        }
    }
    throw "this member of GeneralSettings has no key";
}

template <auto place, class Phase>
consteval size_t CountIn(Phase phase) {
    size_t count = 0;
    for (const SettingKey& key : kAll) {
        count += (key.*place).phase == phase ? 1 : 0;
    }
    return count;
}

// The keys of one phase in the order of their positions. A position outside 1 to the number
// of the phase's keys, or one that two keys claim, stops the build.
template <auto place, auto phase>
consteval auto OrderOf() {
    std::array<const SettingKey*, CountIn<place>(phase)> order{};
    for (const SettingKey& key : kAll) {
        if ((key.*place).phase != phase) {
            continue;
        }
        const int position = (key.*place).position;
        if (position < 1 || position > static_cast<int>(order.size())) {
            throw "a key's position lies outside its phase";
        }
        if (order[static_cast<size_t>(position - 1)] != nullptr) {
            throw "two keys claim one position of a phase";
        }
        order[static_cast<size_t>(position - 1)] = &key;
    }
    return order;
}

}  // namespace setting_keys

inline constexpr std::span<const SettingKey> kGeneralSettingKeys = setting_keys::kAll;

// The key of a member, found while compiling: KeyOf(&GeneralSettings::WarnInt).range.
consteval const SettingKey& KeyOf(SettingMember member) {
    return setting_keys::kAll[setting_keys::IndexOf(member)];
}

// The key of a member while running; every member has one.
const SettingKey& KeyOfMember(SettingMember member);

// The code a number of `key` stands for, none outside the key's range.
template <class Code>
constexpr std::optional<Code> CodeIn(int32_t stored, const SettingKey& key) {
    if (stored < key.range.min || stored > key.range.max) {
        return std::nullopt;
    }
    return static_cast<Code>(stored);
}

// The number the file keeps for a code.
template <class Code>
constexpr int32_t StoredNumber(Code code) {
    return static_cast<int32_t>(code);
}

inline std::optional<MinimizedDisplay> GeneralSettings::MinimizedDisplayCode() const {
    return CodeIn<MinimizedDisplay>(FloatIcon, KeyOf(&GeneralSettings::FloatIcon));
}
inline std::optional<LeftCounterChoice> GeneralSettings::LeftCounterCode() const {
    return CodeIn<LeftCounterChoice>(SessMode, KeyOf(&GeneralSettings::SessMode));
}
inline std::optional<RightCounterChoice> GeneralSettings::RightCounterCode() const {
    return CodeIn<RightCounterChoice>(DisplayMode, KeyOf(&GeneralSettings::DisplayMode));
}
inline std::optional<FollowedDisplay> GeneralSettings::FollowedDisplayCode() const {
    return CodeIn<FollowedDisplay>(IconMode, KeyOf(&GeneralSettings::IconMode));
}
inline std::optional<CarrierReading> GeneralSettings::CarrierReadingCode() const {
    return CodeIn<CarrierReading>(CarrierMode, KeyOf(&GeneralSettings::CarrierMode));
}
inline std::optional<LogFiles> GeneralSettings::LogFilesCode() const {
    return CodeIn<LogFiles>(LogMode, KeyOf(&GeneralSettings::LogMode));
}

// The start-up read and the full save of one phase, in their orders.
template <ReadPhase phase>
inline constexpr auto kReadOrder = setting_keys::OrderOf<&SettingKey::read, phase>();
template <SavePhase phase>
inline constexpr auto kSaveOrder = setting_keys::OrderOf<&SettingKey::save, phase>();

}  // namespace dialtally
