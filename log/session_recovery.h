#pragma once

#include <optional>
#include <string>
#include <vector>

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

struct Recoveries {
    std::vector<RecoveredSession> booked;  // the oldest first
    std::optional<std::string> refused;    // and then none booked
};

// The sessions of one checkpoint file (CheckpointRead's earlier ones, then its last), each
// booked as BookInterruptedSession does, onto the totals the ones before it leave: the file
// holds none of them. All or none: one that cannot be trusted, or that follows another
// booked one but began before the configuration file was last written (WhyNotAfterLastSave),
// leaves every setup as it was.
Recoveries BookInterruptedSessions(const std::vector<SessionCheckpoint>& oldestFirst,
                                   const CheckpointMoments& moments, SetupTable& setups,
                                   const ProfileDocument& stored);

}  // namespace dialtally
