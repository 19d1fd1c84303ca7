#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/engine_hooks.h"
#include "platform/process_table.h"
#include "platform/program_launcher.h"

namespace dialtally {

// The process that a launch asked to be watched, known by its identity, so that a later
// process given the same id is never taken for the program. The engine asks it whether the
// program still runs.
class WatchedProcess final : public ProcessProbe {
  public:
    explicit WatchedProcess(ProcessTable& processes) : processes_(processes) {}

    void Watch(const ProcessIdentity& process) { watched_ = process; }
    int64_t Pid() const { return watched_.pid; }
    bool IsWatched(const ProcessIdentity& process) const {
        return process.pid != 0 && process == watched_;
    }

    // Whether `pid` is the watched process and it still runs.
    bool ProcessExists(int64_t pid) override;

  private:
    ProcessTable& processes_;
    ProcessIdentity watched_;
};

// The launch's side of the watch over a launched program. The engine keeps the watch's state
// and moves it on from Launched (the program is seen: timing starts) to Running and back to
// Idle (it has gone: timing stops); this side tells it which process to look for, keeps that
// process for the engine's look, and tells it the moment that process ends, seen or not.
class LaunchWatch final : public ProcessEndListener {
  public:
    // `watchLaunched` hands the engine the id to wait for, `watchedEnded` the id of the watched
    // process that has just ended.
    LaunchWatch(WatchedProcess& watched, std::function<void(int64_t pid)> watchLaunched,
                std::function<void(int64_t pid)> watchedEnded);

    // The next successful start is the one to watch, whatever the watch did before.
    void Arm() { armed_ = true; }
    bool Armed() const { return armed_; }
    // An armed watch's start succeeded: watch `started`, or, when the started process could
    // not be told, the process watched before. The watch is no longer armed.
    void Launched(std::optional<ProcessIdentity> started);
    // The launcher's word that a process it started has ended; only the watched one counts.
    void ProcessEnded(const ProcessIdentity& process) override;

  private:
    WatchedProcess& watched_;
    std::function<void(int64_t)> watchLaunched_;
    std::function<void(int64_t)> watchedEnded_;
    bool armed_ = false;
};

}  // namespace dialtally
