#include "core/general_settings.h"

#include <array>

namespace dialtally {

namespace {

using S = GeneralSettings;
constexpr std::string_view kGeneral = kGeneralSection;
constexpr std::string_view kFonts = kFontsSection;
constexpr std::string_view kLinux = kLinuxSection;

constexpr SettingKey Int(std::string_view section, std::string_view name, int32_t S::*member,
                         int32_t value) {
    return {section, name, member, value, {}, 0};
}
constexpr SettingKey Text(std::string_view section, std::string_view name, std::string S::*member,
                          std::string_view value, int limit) {
    return {section, name, member, 0, value, limit};
}

const std::array kKeys{
    Text(kGeneral, "Version", &S::Version, "xxxxx", 254),
    Int(kGeneral, "NumEntries", &S::NumEntries, 0),
    Int(kGeneral, "Last", &S::Last, 0),
    Int(kGeneral, "Mode", &S::Mode, 1),
    Int(kGeneral, "Port", &S::Port, 1),
    Int(kGeneral, "Reset", &S::Reset, 1),
    Int(kGeneral, "Minimized", &S::Minimized, 1),
    Int(kGeneral, "CmdLineMin", &S::CmdLineMin, 1),
    Int(kGeneral, "CDExit", &S::CDExit, 1),
    Int(kGeneral, "CmdLineExit", &S::CmdLineExit, 1),
    Int(kGeneral, "ShowSummary", &S::ShowSummary, 1),
    Int(kGeneral, "ExitPrompt", &S::ExitPrompt, 0),
    Int(kGeneral, "MinOnStart", &S::MinOnStart, 0),
    Int(kGeneral, "StartOnLaunch", &S::StartOnLaunch, 1),
    Int(kGeneral, "AppLaunch", &S::AppLaunch, 1),
    Int(kGeneral, "SaveWinPos", &S::SaveWinPos, 1),
    Text(kGeneral, "WinPos", &S::WinPos, "141,159,357,162", 254),
    Int(kGeneral, "StayOnTop", &S::StayOnTop, 1),
    Int(kGeneral, "CarrierMode", &S::CarrierMode, 0),
    Int(kGeneral, "FloatIcon", &S::FloatIcon, 0),
    Int(kGeneral, "FDOnTop", &S::FDOnTop, 1),
    Int(kGeneral, "FDTitle", &S::FDTitle, 1),
    Text(kGeneral, "IconPos", &S::IconPos, "141,159", 30),
    Int(kGeneral, "SessMode", &S::SessMode, 0),
    Int(kGeneral, "DisplayMode", &S::DisplayMode, 1),
    Int(kGeneral, "IconMode", &S::IconMode, 1),
    Int(kGeneral, "LogFile", &S::LogFile, 1),
    Int(kGeneral, "LogRecFmt", &S::LogRecFmt, 0),
    Int(kGeneral, "LogMode", &S::LogMode, 0),
    SettingKey{kGeneral, "LogOpt", &S::LogOpt, 255, {}, 0},
    Int(kGeneral, "WarnInt", &S::WarnInt, 1),
    Int(kGeneral, "EnabWarnSnd", &S::EnabWarnSnd, 0),
    Text(kGeneral, "WavFile", &S::WavFile, "", 254),
    Int(kGeneral, "EnabStrtSnd", &S::EnabStrtSnd, 0),
    Text(kGeneral, "StartSound", &S::StartSound, "", 254),
    Int(kGeneral, "EnabStopSnd", &S::EnabStopSnd, 0),
    Text(kGeneral, "EndSound", &S::EndSound, "", 254),
    Int(kGeneral, "AllDaysSame", &S::AllDaysSame, 1),
    Int(kGeneral, "Grabber", &S::Grabber, 0),
    Int(kGeneral, "GrabCarrier", &S::GrabCarrier, 1),
    Text(kGeneral, "GrabName", &S::GrabName, "", 253),
    Int(kGeneral, "P1", &S::P1, 0),
    Int(kGeneral, "P2", &S::P2, 0),
    // A salted password hash; the scrambled form of older files is at most 31 characters.
    Text(kGeneral, "P3", &S::P3, "", 127),
    Int(kGeneral, "SavePassword", &S::SavePassword, 1),
    Int(kGeneral, "RedialEnable", &S::RedialEnable, 1),
    Int(kGeneral, "RedialSecs", &S::RedialSecs, 5),
    Int(kGeneral, "NoWinConnDlg", &S::NoWinConnDlg, 0),
    Int(kFonts, "FDitalic", &S::FDitalic, 0),
    Int(kFonts, "FDweight", &S::FDweight, 400),
    Int(kFonts, "FDwidth", &S::FDwidth, 0),
    Int(kFonts, "FDheight", &S::FDheight, -13),
    Text(kFonts, "FDface", &S::FDface, "MS Sans Serif", 31),
    // The key byte this gives, 0xFF, never occurs in UTF-8 text, so no password character
    // can scramble to the end of the stored text.
    Text(kLinux, "ScrambleKey", &S::ScrambleKey, "DIALTLY", 31),
    Int(kLinux, "ScrambleMask", &S::ScrambleMask, 0x3B),
    Text(kLinux, "SerialStatusTable", &S::SerialStatusTable, "/proc/tty/driver/serial", 254),
    Text(kLinux, "RemoteAccess", &S::RemoteAccess, "pppd", 31),
    Text(kLinux, "PppdPath", &S::PppdPath, "/usr/sbin/pppd", 254),
    Text(kLinux, "PppdPeers", &S::PppdPeers, "/etc/ppp/peers", 254),
    Text(kLinux, "SimulatedModem", &S::SimulatedModem, "connect 3 28800", 254),
};

struct DefaultSetter {
    GeneralSettings& settings;
    const SettingKey& key;
    void operator()(int32_t S::*m) const { settings.*m = static_cast<int32_t>(key.defaultNumber); }
    void operator()(uint32_t S::*m) const {
        settings.*m = static_cast<uint32_t>(key.defaultNumber);
    }
    void operator()(std::string S::*m) const { settings.*m = std::string(key.defaultText); }
};

}  // namespace

GeneralSettings::GeneralSettings() {
    for (const SettingKey& key : kKeys) {
        std::visit(DefaultSetter{*this, key}, key.member);
    }
}

std::span<const SettingKey> GeneralSettingKeys() {
    return kKeys;
}

const SettingKey* FindSettingKey(std::string_view name) {
    for (const SettingKey& key : kKeys) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

}  // namespace dialtally
