#pragma once

#include <filesystem>

#include "platform/process_table.h"

namespace dialtally {

// The process table as /proc shows it. A process's image path is the target of PID/exe, or
// the first word of PID/cmdline where exe cannot be read (a process of another user when we
// may not look into it); a kernel thread has neither and matches only the empty pattern. The
// start time is field 22 of PID/stat; a process in state Z or X has ended.
// The identity of our own child `pid` that has not been reaped yet, whether it still runs or
// has ended: until it is reaped, no other process can hold its id.
std::optional<ProcessIdentity> IdentifyChild(int64_t pid);

class ProcProcessTable final : public ProcessTable {
  public:
    explicit ProcProcessTable(std::filesystem::path root = "/proc");

    std::optional<ProcessIdentity> Identify(int64_t pid) override;
    bool ProcessExists(const ProcessIdentity& process) override;
    std::vector<ProcessIdentity> FindProcesses(std::string_view pattern, size_t limit) override;

  private:
    std::filesystem::path root_;
};

}  // namespace dialtally
