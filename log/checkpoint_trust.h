#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/session_checkpoint.h"
#include "core/setup_entry.h"
#include "platform/wall_clock.h"

namespace dialtally {

// When the checkpoint's file was last written (nanoseconds since the epoch) and the local
// time now.
struct CheckpointMoments {
    int64_t writtenNs = 0;
    LocalTime now;
};

// "2026-12-22 10:01:05".
std::string MomentText(const LocalTime& time);

// Why a checkpoint cannot be one the program wrote for `setup`, or nothing when it can. Its
// moment must be a real local time between its file's last write and now; its counters must
// be what the stored ones (`stored`, the configuration file's section of the setup) plus its
// session give, or what a reset of the setup plus at most its session gives.
std::optional<std::string> WhyUntrusted(const SessionCheckpoint& checkpoint,
                                        const CheckpointMoments& moments, const SetupEntry& setup,
                                        const ProfileDocument& stored);

}  // namespace dialtally
