#include "config/settings_store.h"

#include <array>
#include <cstdio>

namespace dialtally {

namespace {

using namespace std::string_view_literals;

constexpr std::array kReadBeforeSetups{
    "Version"sv,       "Port"sv,       "AppLaunch"sv,   "Mode"sv,        "Reset"sv,
    "Minimized"sv,     "CDExit"sv,     "CmdLineMin"sv,  "CmdLineExit"sv, "ShowSummary"sv,
    "IconMode"sv,      "SaveWinPos"sv, "StayOnTop"sv,   "FDOnTop"sv,     "LogFile"sv,
    "FloatIcon"sv,     "LogRecFmt"sv,  "WarnInt"sv,     "LogMode"sv,     "MinOnStart"sv,
    "AllDaysSame"sv,   "LogOpt"sv,     "DisplayMode"sv, "SessMode"sv,    "FDTitle"sv,
    "StartOnLaunch"sv, "ExitPrompt"sv, "WavFile"sv,     "EnabWarnSnd"sv, "StartSound"sv,
    "EnabStrtSnd"sv,   "EndSound"sv,   "EnabStopSnd"sv, "CarrierMode"sv, "Grabber"sv,
    "GrabCarrier"sv,   "P1"sv,         "P2"sv,          "P3"sv,          "GrabName"sv,
    "NumEntries"sv,
};

constexpr std::array kReadFonts{"FDitalic"sv, "FDweight"sv, "FDwidth"sv, "FDheight"sv, "FDface"sv};

// Keys the connect dialog and the floating dialog write themselves; the full save leaves them.
constexpr std::array kReadByOwners{"IconPos"sv, "SavePassword"sv, "RedialEnable"sv, "RedialSecs"sv,
                                   "NoWinConnDlg"sv};

constexpr std::array kSaveGeneralHead{
    "AppLaunch"sv,   "NumEntries"sv,  "Last"sv,          "Port"sv,        "Mode"sv,
    "Reset"sv,       "Minimized"sv,   "CDExit"sv,        "CmdLineMin"sv,  "CmdLineExit"sv,
    "ShowSummary"sv, "IconMode"sv,    "DisplayMode"sv,   "SessMode"sv,    "Version"sv,
    "WavFile"sv,     "EnabWarnSnd"sv, "StartSound"sv,    "EnabStrtSnd"sv, "EndSound"sv,
    "EnabStopSnd"sv, "SaveWinPos"sv,  "StayOnTop"sv,     "FDOnTop"sv,     "FloatIcon"sv,
    "LogFile"sv,     "LogRecFmt"sv,   "LogMode"sv,       "LogOpt"sv,      "MinOnStart"sv,
    "AllDaysSame"sv, "FDTitle"sv,     "StartOnLaunch"sv, "WarnInt"sv,     "Grabber"sv,
    "GrabName"sv,    "GrabCarrier"sv,
};
constexpr std::array kSaveGeneralTail{"ExitPrompt"sv, "P1"sv, "P2"sv, "P3"sv};
constexpr std::array kSaveFonts{"FDitalic"sv, "FDweight"sv, "FDheight"sv, "FDwidth"sv, "FDface"sv};
constexpr std::array kLinuxKeys{"ScrambleKey"sv,   "ScrambleMask"sv, "SerialStatusTable"sv,
                                "RemoteAccess"sv,  "PppdPath"sv,     "PppdPeers"sv,
                                "SimulatedModem"sv};

const SettingKey& Key(std::string_view name) {
    return *FindSettingKey(name);
}

void ReadKey(const ProfileDocument& doc, GeneralSettings& settings, const SettingKey& key) {
    struct Reader {
        const ProfileDocument& doc;
        GeneralSettings& settings;
        const SettingKey& key;
        void operator()(int32_t GeneralSettings::*m) const {
            settings.*m =
                doc.ReadInt(key.section, key.name, static_cast<int32_t>(key.defaultNumber));
        }
        void operator()(uint32_t GeneralSettings::*m) const {
            settings.*m =
                doc.ReadUnsigned(key.section, key.name, static_cast<uint32_t>(key.defaultNumber));
        }
        void operator()(std::string GeneralSettings::*m) const {
            settings.*m = doc.ReadText(key.section, key.name, key.defaultText, key.textLimit);
        }
    };
    std::visit(Reader{doc, settings, key}, key.member);
}

void WriteKey(ProfileDocument& doc, const GeneralSettings& settings, const SettingKey& key) {
    struct Writer {
        ProfileDocument& doc;
        const GeneralSettings& settings;
        const SettingKey& key;
        void operator()(int32_t GeneralSettings::*m) const {
            doc.WriteInt(key.section, key.name, settings.*m);
        }
        void operator()(uint32_t GeneralSettings::*m) const {
            doc.WriteUnsigned(key.section, key.name, settings.*m);
        }
        void operator()(std::string GeneralSettings::*m) const {
            doc.WriteText(key.section, key.name, settings.*m);
        }
    };
    std::visit(Writer{doc, settings, key}, key.member);
}

template <typename Names>
void ReadKeys(const ProfileDocument& doc, GeneralSettings& settings, const Names& names) {
    for (std::string_view name : names) {
        ReadKey(doc, settings, Key(name));
    }
}

template <typename Names>
void WriteKeys(ProfileDocument& doc, const GeneralSettings& settings, const Names& names) {
    for (std::string_view name : names) {
        WriteKey(doc, settings, Key(name));
    }
}

}  // namespace

void ReadSettingsBeforeSetups(const ProfileDocument& doc, GeneralSettings& settings) {
    ReadKeys(doc, settings, kReadBeforeSetups);
    ReadKeys(doc, settings, kReadByOwners);
}

void ReadSettingsAfterSetups(const ProfileDocument& doc, GeneralSettings& settings, bool readLast) {
    if (readLast) {
        ReadKey(doc, settings, Key("Last"));
    }
    ReadKeys(doc, settings, kReadFonts);
    ReadKey(doc, settings, Key("WinPos"));
}

void ReadLinuxSettings(const ProfileDocument& doc, GeneralSettings& settings) {
    ReadKeys(doc, settings, kLinuxKeys);
}

void WriteGeneralSettings(ProfileDocument& doc, const GeneralSettings& settings,
                          const SaveContext& context) {
    GeneralSettings saved = settings;
    saved.Version = std::string(kCurrentVersion);
    saved.NumEntries = context.realSetups;
    saved.Last = context.currentSetup;
    WriteKeys(doc, saved, kSaveGeneralHead);
    if (context.windowPosition) {
        const WindowRect& r = *context.windowPosition;
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d,%d,%d", r.left, r.top, r.width, r.height);
        doc.WriteText(kGeneralSection, "WinPos", text);
    }
    WriteKeys(doc, saved, kSaveGeneralTail);
    WriteKeys(doc, saved, kSaveFonts);
}

void WriteLinuxSettings(ProfileDocument& doc, const GeneralSettings& settings) {
    WriteKeys(doc, settings, kLinuxKeys);
}

}  // namespace dialtally
