#pragma once

#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/session_checkpoint.h"
#include "core/setup_table.h"
#include "log/checkpoint_trust.h"
#include "log/log_record.h"

namespace dialtally {

struct RecoveredSession {
    SessionCheckpoint checkpoint;  // as it was read
    int setup = 0;
    bool inPrimeTime = false;  // at the checkpoint, for the log file of log mode 1
    LogRecordValues record;    // the session's log record, as its stop would have written it
    std::string message;       // one line for the user
};

struct Recovery {
    std::optional<RecoveredSession> booked;
    // Why a checkpoint that still applies to its setup cannot be trusted, when it cannot.
    std::optional<std::string> refused;
};

// Books a session that a crash interrupted into its setup, as its stop would have: its
// counters as of the checkpoint, rounded up, its call counted once. Nothing when the
// checkpoint's setup is gone or the file's totals moved on since the checkpoint was taken, and
// nothing but the reason when the checkpoint cannot be one the program wrote (WhyUntrusted).
Recovery BookInterruptedSession(const SessionCheckpoint& checkpoint,
                                const CheckpointMoments& moments, SetupTable& setups,
                                const ProfileDocument& stored);

}  // namespace dialtally
