#pragma once

#include <QSoundEffect>
#include <QUrl>

#include "platform/sound_player.h"

namespace dialtally {

// WAV files through Qt Multimedia: one player for the file sounds, so that a new one cuts off
// the one playing, and one for the embedded page click.
class QtSoundPlayer final : public SoundPlayer {
  public:
    explicit QtSoundPlayer(QUrl pageSound);
    void PlayFile(const std::string& path) override;
    void PlayPageSound() override;
    void Stop() override;

  private:
    QSoundEffect files_;
    QSoundEffect page_;
};

}  // namespace dialtally
