#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

#include "platform/sound_player.h"

struct ca_context;

namespace dialtally {

// The short cues through the desktop's event-sound library: one sound slot for the files, so
// that a new file sound cuts off the one playing, and one for the embedded page click. The
// library is opened, and the sound system reached, only when the first sound plays: a meter
// that never sounds maps no audio library and runs no audio thread.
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
    struct Library;
    ca_context* Context();
    void Play(unsigned slot, const std::string& file, const char* cacheControl);
    void Cancel(unsigned slot);

    QString pageResource_;
    std::unique_ptr<QTemporaryFile> pageCopy_;
    std::unique_ptr<Library> library_;
    ca_context* context_ = nullptr;
};

}  // namespace dialtally
