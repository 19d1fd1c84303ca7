#include "config/settings_store.h"

#include <cstdio>

namespace dialtally {

namespace {

using S = GeneralSettings;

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

}  // namespace

void WriteSetting(ProfileDocument& doc, const GeneralSettings& settings, const SettingKey& key) {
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

namespace {

template <typename Keys>
void ReadKeys(const ProfileDocument& doc, GeneralSettings& settings, const Keys& keys) {
    for (const SettingKey* key : keys) {
        ReadKey(doc, settings, *key);
    }
}

template <typename Keys>
void WriteKeys(ProfileDocument& doc, const GeneralSettings& settings, const Keys& keys) {
    for (const SettingKey* key : keys) {
        WriteSetting(doc, settings, *key);
    }
}

}  // namespace

void ReadSettingsBeforeSetups(const ProfileDocument& doc, GeneralSettings& settings) {
    ReadKeys(doc, settings, kReadOrder<ReadPhase::BeforeSetups>);
}

void ReadSettingsAfterSetups(const ProfileDocument& doc, GeneralSettings& settings, bool readLast) {
    if (readLast) {
        ReadKeys(doc, settings, kReadOrder<ReadPhase::LastSetup>);
    }
    ReadKeys(doc, settings, kReadOrder<ReadPhase::AfterSetups>);
}

void ReadLinuxSettings(const ProfileDocument& doc, GeneralSettings& settings) {
    ReadKeys(doc, settings, kReadOrder<ReadPhase::Linux>);
}

void WriteGeneralSettings(ProfileDocument& doc, const GeneralSettings& settings,
                          const SaveContext& context) {
    GeneralSettings saved = settings;
    saved.Version = std::string(kCurrentVersion);
    saved.NumEntries = context.realSetups;
    saved.Last = context.currentSetup;
    for (const SettingKey* key : kSaveOrder<SavePhase::Full>) {
        if (key != &KeyOf(&S::WinPos)) {
            WriteSetting(doc, saved, *key);
        } else if (context.windowPosition) {
            // From the window as it is now, not from the setting.
            const WindowRect& r = *context.windowPosition;
            char text[64];
            std::snprintf(text, sizeof text, "%d,%d,%d,%d", r.left, r.top, r.width, r.height);
            doc.WriteText(key->section, key->name, text);
        }
    }
}

void WriteLinuxSettings(ProfileDocument& doc, const GeneralSettings& settings) {
    WriteKeys(doc, settings, kSaveOrder<SavePhase::Linux>);
}

}  // namespace dialtally
