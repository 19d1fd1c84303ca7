#pragma once

#include <string>

namespace dialtally {

// Sounds play asynchronously; a new file sound cuts off the one still playing, and a file
// that cannot be played is silent.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void PlayFile(const std::string& path) = 0;
    // The short click of a property page being turned to.
    virtual void PlayPageSound() = 0;
    virtual void Stop() = 0;
};

}  // namespace dialtally
