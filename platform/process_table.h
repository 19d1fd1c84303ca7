#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dialtally {

// One process, told apart from a later one that gets the same id: the kernel hands ids out
// again, but never with the same start time (clock ticks after boot).
struct ProcessIdentity {
    int64_t pid = 0;
    uint64_t startTime = 0;

    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// The running processes.
class ProcessTable {
  public:
    virtual ~ProcessTable() = default;
    // The process that runs under `pid` now; nullopt when none does or it has ended and only
    // waits to be reaped.
    virtual std::optional<ProcessIdentity> Identify(int64_t pid) = 0;
    // Whether the process `process` names still runs: the same id with the same start time.
    virtual bool ProcessExists(const ProcessIdentity& process) = 0;
    // The running processes whose lower-cased image path holds `pattern` (every process for an
    // empty one), in ascending id order, at most `limit` of them.
    virtual std::vector<ProcessIdentity> FindProcesses(std::string_view pattern, size_t limit) = 0;
};

}  // namespace dialtally
