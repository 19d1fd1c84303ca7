#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "platform/sound_player.h"

struct ca_context;

namespace dialtally {

// The short cues through the desktop's event-sound library: one sound slot for the files, so
// that a new file sound cuts off the one playing, and one for the embedded page click. The
// sound system is reached only when the first sound plays, so a meter that never sounds keeps
// no audio libraries or threads.
class EventSoundPlayer final : public SoundPlayer {
  public:
    // The page click is a resource (":/..."); it is played from a private copy on disk.
    explicit EventSoundPlayer(QString pageSound);
    ~EventSoundPlayer() override;
    EventSoundPlayer(const EventSoundPlayer&) = delete;
    EventSoundPlayer& operator=(const EventSoundPlayer&) = delete;

    void PlayFile(const std::string& path) override;
    void PlayPageSound() override;
    void Stop() override;

  private:
    ca_context* Context();
    void Play(unsigned slot, const QString& file, const char* cacheControl);

    QString pageResource_;
    std::unique_ptr<QTemporaryFile> pageCopy_;
    ca_context* context_ = nullptr;
};

}  // namespace dialtally
