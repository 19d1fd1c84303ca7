#include "config/configuration.h"

#include <algorithm>

#include "config/legacy_import.h"
#include "config/lock_password.h"
#include "config/scrambler.h"
#include "config/setup_sections.h"

namespace dialtally {

namespace {

// Older files hold the lock password scrambled, as bytes; a hash is plain ASCII.
std::string StoredLockPassword(const ProfileDocument& doc, const GeneralSettings& settings) {
    const std::string stored(doc.RawValue(kGeneralSection, "P3").value_or(""));
    return LockPassword::FromStored(stored, Scrambler(settings.ScrambleKey, settings.ScrambleMask));
}

void LoadSetups(const ProfileDocument& doc, const LocalTime& today, GeneralSettings& settings,
                SetupTable& setups) {
    const int count = std::min(settings.NumEntries, SetupTable::kMaxEntries);
    if (count <= 0) {
        setups.CreateEntry(0, std::string(SetupTable::kFirstSetupTitle));
        return;
    }
    for (int i = 0; i < count; ++i) {
        setups.CreateEntry(i, "");
    }
    if (settings.Version.starts_with('3')) {
        for (int i = 0; i < count; ++i) {
            ReadSetupSection(doc, setups, i, today);
        }
    } else {
        ImportLegacySetups(doc, setups, settings, today);
    }
}

}  // namespace

void LoadConfiguration(const ProfileDocument& doc, const LocalTime& today,
                       bool commandLineNamesSetup, GeneralSettings& settings, SetupTable& setups) {
    ReadLinuxSettings(doc, settings);
    ReadSettingsBeforeSetups(doc, settings);
    settings.P3 = StoredLockPassword(doc, settings);
    LoadSetups(doc, today, settings, setups);
    setups.AppendPlaceholder();
    ReadSettingsAfterSetups(doc, settings, !commandLineNamesSetup);
    if (!commandLineNamesSetup) {
        setups.SetCurrentSetup(settings.Last);
    }
}

void WriteConfiguration(ProfileDocument& doc, const GeneralSettings& settings,
                        const SetupTable& setups, const SaveContext& context, bool withSetups) {
    WriteGeneralSettings(doc, settings, context);
    if (withSetups) {
        for (int i = 0; i < setups.RealCount(); ++i) {
            WriteSetupSection(doc, setups, i);
        }
    }
    WriteLinuxSettings(doc, settings);
}

}  // namespace dialtally
