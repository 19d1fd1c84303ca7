#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/session_checkpoint.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "platform/wall_clock.h"

namespace dialtally {

// Keeps the running session safe against a crash: a checkpoint when a session starts and
// after each further minute of metered time, none while nothing is timed.
class SessionCheckpointer {
  public:
    using Reporter = std::function<void(const std::string& message)>;
    static constexpr int32_t kIntervalTenths = 600;

    SessionCheckpointer(const SessionAccount& account, const SetupTable& setups,
                        const ProfileDocument& stored, WallClock& wallClock,
                        const CheckpointFile& file, Reporter reportFailure);

    // On every tick of a timed session.
    void SessionRunning();
    // The session is over. Its checkpoint goes only once its totals are in the file; until
    // then it holds the session as it ended.
    void SessionEnded(bool totalsSaved);
    // The ended session's record is in the log, its totals are not in the file: the
    // checkpoint says so, so that the next start books the totals without a second record.
    void RecordLogged();

  private:
    // The current setup's live counters and the time, without what the file holds.
    SessionCheckpoint AsItStands() const;

    const SessionAccount& account_;
    const SetupTable& setups_;
    const ProfileDocument& stored_;
    WallClock& wallClock_;
    const CheckpointFile& file_;
    Reporter reportFailure_;
    std::optional<int32_t> lastWritten_;     // the session time of the last checkpoint
    std::optional<SessionCheckpoint> last_;  // of the session still to be booked
    bool reported_ = false;
};

}  // namespace dialtally
