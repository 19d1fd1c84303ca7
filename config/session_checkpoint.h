#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "config/atomic_file.h"
#include "platform/wall_clock.h"

namespace dialtally {

// The running session as it stood at its last checkpoint: the current setup's live counters,
// so that a crash loses at most the time since then.
struct SessionCheckpoint {
    int setup = 0;  // index of the setup, 0 = [CONNECT1]
    std::string title;
    // The setup's TotalTime and TotalCalls as the configuration file held them: if the file
    // holds others, the session was booked after all, or the file was changed, and the
    // checkpoint no longer applies.
    std::string storedTotal;
    std::string storedCalls;
    int32_t session = 0;  // tenths, as all the times
    int32_t total = 0;
    int32_t today = 0;
    int32_t prime = 0;
    int32_t totalCalls = 0;
    int32_t callsToday = 0;
    int32_t todayDay = 0;
    bool inPrimeTime = false;
    LocalTime at;  // when the checkpoint was taken
};

// The checkpoint file beside the configuration file; each write replaces it whole.
class CheckpointFile {
  public:
    explicit CheckpointFile(std::filesystem::path configFile);

    const std::filesystem::path& Path() const { return path_; }
    WriteResult Write(const SessionCheckpoint& checkpoint) const;
    // Nothing when there is no checkpoint, or one that cannot be read whole.
    std::optional<SessionCheckpoint> Read() const;
    void Remove() const;

  private:
    std::filesystem::path path_;
};

}  // namespace dialtally
