#include "config/configuration.h"

#include <algorithm>
#include <cstdint>

#include "config/legacy_import.h"
#include "config/lock_password.h"
#include "config/scrambler.h"
#include "config/setup_sections.h"
#include "config/stored_seconds.h"

namespace dialtally {

namespace {

// Older files hold the lock password scrambled, as bytes; a hash is plain ASCII.
std::string StoredLockPassword(const ProfileDocument& doc, const GeneralSettings& settings) {
    const std::string stored(doc.RawValue(kGeneralSection, "P3").value_or(""));
    return LockPassword::FromStored(stored, Scrambler(settings.ScrambleKey, settings.ScrambleMask));
}

// The highest n of the [CONNECTn] sections the file holds, 0 when it holds none.
int HighestSetupSection(const ProfileDocument& doc) {
    for (int n = SetupTable::kMaxEntries; n > 0; --n) {
        if (doc.HasSection(SetupSectionName(n - 1))) {
            return n;
        }
    }
    return 0;
}

// How many setups to read. NumEntries counts them (at most 32); when it is missing, 0 or less,
// or beyond what it can hold, the file is damaged, and the setup sections it still has are
// read, so that the next save cannot write zeros over their totals.
struct SetupCount {
    int count;
    bool counted;  // from NumEntries
};
SetupCount StoredSetupCount(const ProfileDocument& doc) {
    const auto stored = doc.RawValue(kGeneralSection, KeyOf(&GeneralSettings::NumEntries).name);
    const int64_t count = stored ? ParseCLong(*stored) : 0;
    if (count > 0 && count <= INT32_MAX) {
        return {static_cast<int>(std::min<int64_t>(count, SetupTable::kMaxEntries)), true};
    }
    return {HighestSetupSection(doc), false};
}

// The older layouts kept every setup in [CONNECT] and the like; a file whose Version names one
// but that holds only sections of the current layout has lost its [GENERAL] lines, not its
// setups.
bool HoldsOlderLayout(const ProfileDocument& doc, const GeneralSettings& settings,
                      const SetupCount& setups) {
    if (settings.Version.starts_with('3') || !setups.counted) {
        return false;
    }
    return doc.HasSection("CONNECT") || HighestSetupSection(doc) == 0;
}

void LoadSetups(const ProfileDocument& doc, const LocalTime& today, GeneralSettings& settings,
                SetupTable& setups) {
    const SetupCount stored = StoredSetupCount(doc);
    if (stored.count <= 0) {
        setups.CreateEntry(0, std::string(SetupTable::kFirstSetupTitle));
        return;
    }
    settings.NumEntries = stored.count;
    for (int i = 0; i < stored.count; ++i) {
        setups.CreateEntry(i, "");
    }
    if (HoldsOlderLayout(doc, settings, stored)) {
        ImportLegacySetups(doc, setups, settings, today);
        return;
    }
    for (int i = 0; i < stored.count; ++i) {
        ReadSetupSection(doc, setups, i, today);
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
