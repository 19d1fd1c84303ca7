#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/engine_hooks.h"
#include "platform/process_table.h"

namespace dialtally {

// The launch's side of the watch over a launched program. The engine keeps the watch's state
// and moves it on from Launched (the program is seen: timing starts) to Running and back to
// Idle (it has gone: timing stops); this side tells it which process to look for, and answers
// its look by the process's identity, so that a later process given the same id is never
// taken for the program.
class LaunchWatch final : public ProcessProbe {
  public:
    // `watchLaunched` hands the engine the id to wait for.
    LaunchWatch(ProcessTable& processes, std::function<void(int64_t pid)> watchLaunched);

    // The next successful start is the one to watch, whatever the watch did before.
    void Arm() { armed_ = true; }
    bool Armed() const { return armed_; }
    // An armed watch's start succeeded: watch `started`, or, when the started process could
    // not be told, the process watched before. The watch is no longer armed.
    void Launched(std::optional<ProcessIdentity> started);

    // Whether `pid` is the watched process and it still runs.
    bool ProcessExists(int64_t pid) override;

  private:
    ProcessTable& processes_;
    std::function<void(int64_t)> watchLaunched_;
    bool armed_ = false;
    ProcessIdentity watched_;
};

}  // namespace dialtally
