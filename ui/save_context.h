#pragma once

#include <QWidget>

#include "config/config_store.h"
#include "config/configuration.h"
#include "core/general_settings.h"
#include "core/setup_table.h"

namespace dialtally {

// What a save writes besides the settings and setups: the setup count, the current setup and,
// when it is to be kept, the main window's place with its frame.
SaveContext ProgramSaveContext(const QWidget& window, const GeneralSettings& settings,
                               const SetupTable& setups);

// The full save of the running program: the general settings and, with `withSetups`, every
// real setup, written to the file at once. False when the file could not be written.
bool SaveProgramConfiguration(ConfigStore& store, const QWidget& window,
                              const GeneralSettings& settings, const SetupTable& setups,
                              bool withSetups);

}  // namespace dialtally
