#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dialtally {

// The general settings, one member per configuration key and named after it. Defaults come
// from the key table, so a default-constructed object holds every default.
struct GeneralSettings {
    GeneralSettings();

    // [GENERAL]: setup list and start-up behaviour
    std::string Version;
    int32_t NumEntries;
    int32_t Last;
    int32_t Mode;  // 1 manual timing, 0 automatic carrier detection
    int32_t Port;
    int32_t Reset;
    int32_t Minimized;
    int32_t CmdLineMin;
    int32_t CDExit;
    int32_t CmdLineExit;
    int32_t ShowSummary;
    int32_t ExitPrompt;
    int32_t MinOnStart;
    int32_t StartOnLaunch;
    int32_t AppLaunch;
    int32_t SaveWinPos;
    std::string WinPos;
    int32_t StayOnTop;
    int32_t CarrierMode;
    // displays
    int32_t FloatIcon;  // 0 icon, 1 floating dialog, 2 tray
    int32_t FDOnTop;
    int32_t FDTitle;
    std::string IconPos;
    int32_t SessMode;     // left display: 1 session, 0 today
    int32_t DisplayMode;  // right display: 1 total, 0 prime
    int32_t IconMode;     // minimized display follows 1 the left, 0 the right display
    // log, sounds and warnings
    int32_t LogFile;
    int32_t LogRecFmt;
    int32_t LogMode;
    uint32_t LogOpt;
    int32_t WarnInt;
    int32_t EnabWarnSnd;
    std::string WavFile;
    int32_t EnabStrtSnd;
    std::string StartSound;
    int32_t EnabStopSnd;
    std::string EndSound;
    int32_t AllDaysSame;
    // capture, protection and dial-up
    int32_t Grabber;
    int32_t GrabCarrier;
    std::string GrabName;
    int32_t P1;
    int32_t P2;
    std::string P3;
    int32_t SavePassword;
    int32_t RedialEnable;
    int32_t RedialSecs;
    int32_t NoWinConnDlg;
    // [FONTS]: the floating dialog's font
    uint8_t FDitalic;  // one byte of the platform font record
    int32_t FDweight;
    int32_t FDwidth;
    int32_t FDheight;
    std::string FDface;
    // [LINUX]: settings that only this system has
    std::string ScrambleKey;  // key word and mask of the stored dial-up passwords
    int32_t ScrambleMask;
    std::string SerialStatusTable;  // the kernel's serial status table, for CarrierMode 1
    std::string RemoteAccess;       // the dial-up service: pppd or simulated
    std::string PppdPath;
    std::string PppdPeers;       // the directory of pppd's entries
    std::string SimulatedModem;  // the script of the simulated service's modem

    bool IsManual() const { return Mode != 0; }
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

struct SettingKey {
    std::string_view section;
    std::string_view name;
    SettingMember member;
    int64_t defaultNumber = 0;
    std::string_view defaultText = {};
    int textLimit = 0;  // characters read back, for text keys
    SettingRange range = {};
};

namespace setting_keys {

using S = GeneralSettings;

constexpr SettingKey Int(std::string_view section, std::string_view name, int32_t S::*member,
                         int32_t value, SettingRange range = {INT32_MIN, INT32_MAX}) {
    return {section, name, member, value, {}, 0, range};
}
// A one-byte field of a platform record, stored as an int: only its low byte counts.
constexpr SettingKey Byte(std::string_view section, std::string_view name, uint8_t S::*member,
                          uint8_t value) {
    return {section, name, member, value, {}, 0, {0, UINT8_MAX}};
}
constexpr SettingKey Unsigned(std::string_view section, std::string_view name, uint32_t S::*member,
                              uint32_t value) {
    return {section, name, member, value, {}, 0, {0, UINT32_MAX}};
}
constexpr SettingKey Text(std::string_view section, std::string_view name, std::string S::*member,
                          std::string_view value, int limit) {
    return {section, name, member, 0, value, limit, {}};
}

constexpr std::string_view kGeneral = kGeneralSection;
constexpr std::string_view kFonts = kFontsSection;
constexpr std::string_view kLinux = kLinuxSection;
constexpr SettingRange kSwitch{0, 1};

// Every general key, declared once: its section, name, member, default and limit.
inline constexpr std::array kAll{
    Text(kGeneral, "Version", &S::Version, "xxxxx", 254),
    Int(kGeneral, "NumEntries", &S::NumEntries, 0, {0, 32}),
    Int(kGeneral, "Last", &S::Last, 0, {0, 31}),
    Int(kGeneral, "Mode", &S::Mode, 1, kSwitch),
    Int(kGeneral, "Port", &S::Port, 1, {1, 4}),
    Int(kGeneral, "Reset", &S::Reset, 1, kSwitch),
    Int(kGeneral, "Minimized", &S::Minimized, 1, kSwitch),
    Int(kGeneral, "CmdLineMin", &S::CmdLineMin, 1, kSwitch),
    Int(kGeneral, "CDExit", &S::CDExit, 1, kSwitch),
    Int(kGeneral, "CmdLineExit", &S::CmdLineExit, 1, kSwitch),
    Int(kGeneral, "ShowSummary", &S::ShowSummary, 1, kSwitch),
    Int(kGeneral, "ExitPrompt", &S::ExitPrompt, 0, kSwitch),
    Int(kGeneral, "MinOnStart", &S::MinOnStart, 0, kSwitch),
    Int(kGeneral, "StartOnLaunch", &S::StartOnLaunch, 1, kSwitch),
    Int(kGeneral, "AppLaunch", &S::AppLaunch, 1, kSwitch),
    Int(kGeneral, "SaveWinPos", &S::SaveWinPos, 1, kSwitch),
    Text(kGeneral, "WinPos", &S::WinPos, "141,159,357,162", 254),
    Int(kGeneral, "StayOnTop", &S::StayOnTop, 1, kSwitch),
    Int(kGeneral, "CarrierMode", &S::CarrierMode, 0, kSwitch),
    Int(kGeneral, "FloatIcon", &S::FloatIcon, 0, {0, 2}),
    Int(kGeneral, "FDOnTop", &S::FDOnTop, 1, kSwitch),
    Int(kGeneral, "FDTitle", &S::FDTitle, 1, kSwitch),
    Text(kGeneral, "IconPos", &S::IconPos, "141,159", 30),
    Int(kGeneral, "SessMode", &S::SessMode, 0, kSwitch),
    Int(kGeneral, "DisplayMode", &S::DisplayMode, 1, kSwitch),
    Int(kGeneral, "IconMode", &S::IconMode, 1, kSwitch),
    Int(kGeneral, "LogFile", &S::LogFile, 1, kSwitch),
    Int(kGeneral, "LogRecFmt", &S::LogRecFmt, 0, {0, 2}),
    Int(kGeneral, "LogMode", &S::LogMode, 0, {0, 2}),
    Unsigned(kGeneral, "LogOpt", &S::LogOpt, 255),
    Int(kGeneral, "WarnInt", &S::WarnInt, 1, {1, 999}),
    Int(kGeneral, "EnabWarnSnd", &S::EnabWarnSnd, 0, kSwitch),
    Text(kGeneral, "WavFile", &S::WavFile, "", 254),
    Int(kGeneral, "EnabStrtSnd", &S::EnabStrtSnd, 0, kSwitch),
    Text(kGeneral, "StartSound", &S::StartSound, "", 254),
    Int(kGeneral, "EnabStopSnd", &S::EnabStopSnd, 0, kSwitch),
    Text(kGeneral, "EndSound", &S::EndSound, "", 254),
    Int(kGeneral, "AllDaysSame", &S::AllDaysSame, 1, kSwitch),
    Int(kGeneral, "Grabber", &S::Grabber, 0, kSwitch),
    Int(kGeneral, "GrabCarrier", &S::GrabCarrier, 1, kSwitch),
    Text(kGeneral, "GrabName", &S::GrabName, "", 253),
    Int(kGeneral, "P1", &S::P1, 0, kSwitch),
    Int(kGeneral, "P2", &S::P2, 0, kSwitch),
    // A salted password hash; the scrambled form of older files is at most 31 characters.
    Text(kGeneral, "P3", &S::P3, "", 127),
    Int(kGeneral, "SavePassword", &S::SavePassword, 1, kSwitch),
    Int(kGeneral, "RedialEnable", &S::RedialEnable, 1, kSwitch),
    Int(kGeneral, "RedialSecs", &S::RedialSecs, 5),
    Int(kGeneral, "NoWinConnDlg", &S::NoWinConnDlg, 0, kSwitch),
    Byte(kFonts, "FDitalic", &S::FDitalic, 0),
    Int(kFonts, "FDweight", &S::FDweight, 400),
    Int(kFonts, "FDwidth", &S::FDwidth, 0),
    Int(kFonts, "FDheight", &S::FDheight, -13),
    Text(kFonts, "FDface", &S::FDface, "MS Sans Serif", 31),
    // The key byte this gives, 0xFF, never occurs in UTF-8 text, so no password character
    // can scramble to the end of the stored text.
    Text(kLinux, "ScrambleKey", &S::ScrambleKey, "DIALTLY", 31),
    Int(kLinux, "ScrambleMask", &S::ScrambleMask, 0x3B, {0, 255}),
    Text(kLinux, "SerialStatusTable", &S::SerialStatusTable, "/proc/tty/driver/serial", 254),
    Text(kLinux, "RemoteAccess", &S::RemoteAccess, "pppd", 31),
    Text(kLinux, "PppdPath", &S::PppdPath, "/usr/sbin/pppd", 254),
    Text(kLinux, "PppdPeers", &S::PppdPeers, "/etc/ppp/peers", 254),
    Text(kLinux, "SimulatedModem", &S::SimulatedModem, "connect 3 28800", 254),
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

}  // namespace setting_keys

inline constexpr std::span<const SettingKey> kGeneralSettingKeys = setting_keys::kAll;

// The key of a member, found while compiling: KeyOf(&GeneralSettings::WarnInt).range.
consteval const SettingKey& KeyOf(SettingMember member) {
    return setting_keys::kAll[setting_keys::IndexOf(member)];
}

// A list of keys by their members, for orders of reading and writing.
template <typename... Members>
consteval std::array<const SettingKey*, sizeof...(Members)> KeysOf(Members... members) {
    return {&KeyOf(members)...};
}

}  // namespace dialtally
