#pragma once

#include <string_view>

#include "config/profile_document.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "platform/wall_clock.h"

namespace dialtally {

// The older layouts held at most 30 characters of a title.
inline constexpr int kLegacyTitleLimit = 30;

// How much of a setup the older layouts stored; each level holds all of the one before.
struct LegacyLevel {
    bool b;  // the launch program, warnings, one prime window for all days, resets
    bool c;  // a real weekday set for prime time; sound switches follow the sound file names
    bool d;  // today's time and day, the session warning, a prime window per weekday

    bool operator==(const LegacyLevel&) const = default;
};

// From the third character of Version; a shorter Version reads as level A.
LegacyLevel LegacyLevelOf(std::string_view version);

// Earlier versions kept all setups in a few shared sections, one comma-separated value per
// setup. Fills entries 0..LastIndex() of `setups`, which must be fresh, and their titles, and
// updates the sound switches of `settings`; the level comes from settings.Version. The older
// sections are only read.
void ImportLegacySetups(const ProfileDocument& doc, SetupTable& setups, GeneralSettings& settings,
                        const LocalTime& today);

}  // namespace dialtally
