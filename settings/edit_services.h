#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/page_sound.h"
#include "dialogkit/choosers.h"
#include "platform/message_boxes.h"

namespace dialtally {

// What the Edit sheet's pages use of the program while the sheet is open.
struct EditServices {
    MessageBoxes& boxes;
    PageSoundGate& pageSound;
    FileChooser& files;
    std::function<void(int topic)> help;
    // The dial-up entry list over `parent`, opened at `current`: the chosen entry's name, or
    // nothing when the user cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& current)>
        chooseEntry;
};

}  // namespace dialtally
