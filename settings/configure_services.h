#pragma once

#include <cstdint>
#include <functional>

#include "core/page_sound.h"
#include "core/settings_model.h"
#include "dialogkit/choosers.h"
#include "platform/message_boxes.h"
#include "platform/sound_player.h"

namespace dialtally {

// What the Configure sheet's pages use of the program while the sheet is open.
struct ConfigureServices {
    MessageBoxes& boxes;
    SoundPlayer& sounds;
    PageSoundGate& pageSound;
    FileChooser& files;
    FontChooser& fonts;
    // The settings themselves, for the one choice that takes effect at once: the floating
    // display's font.
    SettingsModel& settings;
    std::function<void(int topic)> help;
    // The log file of a log mode, opened in the editor or in the companion viewer; viewLog is
    // empty when there is no viewer.
    std::function<void(int32_t logMode)> editLog;
    std::function<void(int32_t logMode)> viewLog;
};

}  // namespace dialtally
