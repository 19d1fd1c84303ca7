#pragma once

#include <filesystem>

#include "config/profile_document.h"
#include "config/program_paths.h"
#include "config/settings_store.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "platform/wall_clock.h"

namespace dialtally {

// Reads the general settings and the setups in the start-up order: the settings, the setups
// (or the older layouts), the placeholder, then Last (unless the command line names a setup),
// the fonts and the window position. A file without setups gives one "Connection 1".
void LoadConfiguration(const ProfileDocument& doc, const LocalTime& today,
                       bool commandLineNamesSetup, GeneralSettings& settings, SetupTable& setups);

// The full save: the general settings and, when asked, every real setup's section.
void WriteConfiguration(ProfileDocument& doc, const GeneralSettings& settings,
                        const SetupTable& setups, const SaveContext& context, bool withSetups);

}  // namespace dialtally
