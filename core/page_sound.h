#pragma once

#include "platform/sound_player.h"

namespace dialtally {

// A property sheet's pages click when turned to, but the first page a sheet opens on is
// silent: the gate is closed when the sheet starts and opens at the first show or hide.
class PageSoundGate {
  public:
    explicit PageSoundGate(SoundPlayer& sounds) : sounds_(sounds) {}
    void SheetStarted() { open_ = false; }
    void PageShown() {
        if (open_) {
            sounds_.PlayPageSound();
        }
        open_ = true;
    }
    void PageHidden() { open_ = true; }

  private:
    SoundPlayer& sounds_;
    bool open_ = false;
};

}  // namespace dialtally
