#pragma once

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
    int32_t FDitalic;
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

struct SettingKey {
    std::string_view section;
    std::string_view name;
    std::variant<int32_t GeneralSettings::*, uint32_t GeneralSettings::*,
                 std::string GeneralSettings::*>
        member;
    int64_t defaultNumber;
    std::string_view defaultText;
    int textLimit;  // characters read back, for text keys
};

// Every general key, declared once.
std::span<const SettingKey> GeneralSettingKeys();
const SettingKey* FindSettingKey(std::string_view name);

}  // namespace dialtally
