#pragma once

#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/session_checkpoint.h"
#include "core/setup_table.h"
#include "log/log_record.h"

namespace dialtally {

struct RecoveredSession {
    int setup = 0;
    bool inPrimeTime = false;  // at the checkpoint, for the log file of log mode 1
    LogRecordValues record;    // the session's log record, as its stop would have written it
    std::string message;       // one line for the user
};

// Books a session that a crash interrupted into its setup, as its stop would have: its
// counters as of the checkpoint, rounded up, its call counted once. Nothing when the
// checkpoint's setup is gone or the file's totals moved on since the checkpoint was taken.
std::optional<RecoveredSession> BookInterruptedSession(const SessionCheckpoint& checkpoint,
                                                       SetupTable& setups,
                                                       const ProfileDocument& stored);

}  // namespace dialtally
