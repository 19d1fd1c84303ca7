#include "config/settings_store.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace dialtally {

namespace {

using S = GeneralSettings;

constexpr auto kReadBeforeSetups =
    KeysOf(&S::Version, &S::Port, &S::AppLaunch, &S::Mode, &S::Reset, &S::Minimized, &S::CDExit,
           &S::CmdLineMin, &S::CmdLineExit, &S::ShowSummary, &S::IconMode, &S::SaveWinPos,
           &S::StayOnTop, &S::FDOnTop, &S::LogFile, &S::FloatIcon, &S::LogRecFmt, &S::WarnInt,
           &S::LogMode, &S::MinOnStart, &S::AllDaysSame, &S::LogOpt, &S::DisplayMode, &S::SessMode,
           &S::FDTitle, &S::StartOnLaunch, &S::ExitPrompt, &S::WavFile, &S::EnabWarnSnd,
           &S::StartSound, &S::EnabStrtSnd, &S::EndSound, &S::EnabStopSnd, &S::CarrierMode,
           &S::Grabber, &S::GrabCarrier, &S::P1, &S::P2, &S::P3, &S::GrabName, &S::NumEntries);
constexpr auto kReadLast = KeysOf(&S::Last);
constexpr auto kReadFonts =
    KeysOf(&S::FDitalic, &S::FDweight, &S::FDwidth, &S::FDheight, &S::FDface);
constexpr auto kReadWindowPosition = KeysOf(&S::WinPos);

// Keys the connect dialog and the floating dialog write themselves; the full save leaves them.
constexpr auto kReadByOwners =
    KeysOf(&S::IconPos, &S::SavePassword, &S::RedialEnable, &S::RedialSecs, &S::NoWinConnDlg);
// Set by hand only.
constexpr auto kNeverSaved = KeysOf(&S::CarrierMode);

constexpr auto kSaveGeneralHead = KeysOf(
    &S::AppLaunch, &S::NumEntries, &S::Last, &S::Port, &S::Mode, &S::Reset, &S::Minimized,
    &S::CDExit, &S::CmdLineMin, &S::CmdLineExit, &S::ShowSummary, &S::IconMode, &S::DisplayMode,
    &S::SessMode, &S::Version, &S::WavFile, &S::EnabWarnSnd, &S::StartSound, &S::EnabStrtSnd,
    &S::EndSound, &S::EnabStopSnd, &S::SaveWinPos, &S::StayOnTop, &S::FDOnTop, &S::FloatIcon,
    &S::LogFile, &S::LogRecFmt, &S::LogMode, &S::LogOpt, &S::MinOnStart, &S::AllDaysSame,
    &S::FDTitle, &S::StartOnLaunch, &S::WarnInt, &S::Grabber, &S::GrabName, &S::GrabCarrier);
// WinPos comes between these two, from the window, when it is saved at all.
constexpr auto kSaveGeneralTail = KeysOf(&S::ExitPrompt, &S::P1, &S::P2, &S::P3);
constexpr auto kSaveFonts =
    KeysOf(&S::FDitalic, &S::FDweight, &S::FDheight, &S::FDwidth, &S::FDface);
constexpr auto kLinuxKeys =
    KeysOf(&S::ScrambleKey, &S::ScrambleMask, &S::SerialStatusTable, &S::RemoteAccess, &S::PppdPath,
           &S::PppdPeers, &S::SimulatedModem);

template <typename... Lists>
consteval bool EveryKeyOnce(const Lists&... lists) {
    for (const SettingKey& key : kGeneralSettingKeys) {
        size_t times = 0;
        ((times += static_cast<size_t>(std::count(lists.begin(), lists.end(), &key))), ...);
        if (times != 1) {
            return false;
        }
    }
    return true;
}
static_assert(EveryKeyOnce(kReadBeforeSetups, kReadLast, kReadFonts, kReadWindowPosition,
                           kReadByOwners, kLinuxKeys),
              "the start-up reads take every key once");
static_assert(EveryKeyOnce(kSaveGeneralHead, kReadWindowPosition, kSaveGeneralTail, kSaveFonts,
                           kLinuxKeys, kReadByOwners, kNeverSaved),
              "the full save writes every key once, except those that others write");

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
        void operator()(uint8_t GeneralSettings::*m) const {
            settings.*m = static_cast<uint8_t>(
                doc.ReadUnsigned(key.section, key.name, static_cast<uint32_t>(key.defaultNumber)));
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
        void operator()(uint8_t GeneralSettings::*m) const {
            doc.WriteInt(key.section, key.name, settings.*m);
        }
        void operator()(std::string GeneralSettings::*m) const {
            doc.WriteText(key.section, key.name, settings.*m);
        }
    };
    std::visit(Writer{doc, settings, key}, key.member);
}

template <typename Keys>
void ReadKeys(const ProfileDocument& doc, GeneralSettings& settings, const Keys& keys) {
    for (const SettingKey* key : keys) {
        ReadKey(doc, settings, *key);
    }
}

template <typename Keys>
void WriteKeys(ProfileDocument& doc, const GeneralSettings& settings, const Keys& keys) {
    for (const SettingKey* key : keys) {
        WriteKey(doc, settings, *key);
    }
}

}  // namespace

void ReadSettingsBeforeSetups(const ProfileDocument& doc, GeneralSettings& settings) {
    ReadKeys(doc, settings, kReadBeforeSetups);
    ReadKeys(doc, settings, kReadByOwners);
}

void ReadSettingsAfterSetups(const ProfileDocument& doc, GeneralSettings& settings, bool readLast) {
    if (readLast) {
        ReadKeys(doc, settings, kReadLast);
    }
    ReadKeys(doc, settings, kReadFonts);
    ReadKeys(doc, settings, kReadWindowPosition);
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
        doc.WriteText(KeyOf(&S::WinPos).section, KeyOf(&S::WinPos).name, text);
    }
    WriteKeys(doc, saved, kSaveGeneralTail);
    WriteKeys(doc, saved, kSaveFonts);
}

void WriteLinuxSettings(ProfileDocument& doc, const GeneralSettings& settings) {
    WriteKeys(doc, settings, kLinuxKeys);
}

}  // namespace dialtally
