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
    // The session's log record is in the log already, though its totals are not in the
    // configuration file yet: booking it again must not log it again.
    bool logged = false;
};

// What was found where the checkpoint is kept.
struct CheckpointRead {
    std::optional<SessionCheckpoint> checkpoint;  // read whole
    // "Cannot read <path>: <reason>" when a file is there that is no whole checkpoint (not a
    // regular file, too large, not text, cut short).
    std::string problem;
    int64_t writtenNs = 0;  // the file's modification time, with a checkpoint
};

// The checkpoint file beside the configuration file; each write replaces it whole.
class CheckpointFile {
  public:
    explicit CheckpointFile(std::filesystem::path configFile);

    const std::filesystem::path& Path() const { return path_; }
    WriteResult Write(const SessionCheckpoint& checkpoint) const;
    CheckpointRead Read() const;
    // A directory in its place is left alone: removing one is not ours to do.
    void Remove() const;

  private:
    std::filesystem::path path_;
};

}  // namespace dialtally
