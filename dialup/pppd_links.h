#pragma once

#include <sys/types.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "dialup/peer_entries.h"

namespace dialtally {

// Where a running pppd can be seen on this machine, whoever started it: its pid files, the
// network interfaces and the processes.
struct PppdTraces {
    std::filesystem::path run = "/run";
    std::filesystem::path interfaces = "/sys/class/net";
    std::filesystem::path processes = "/proc";
};

// The options files that a pppd started with `words` reads for its peer: the file of each
// `call NAME` in the system's peers directory and of each `file PATH`, a relative one taken from
// the process's working directory `cwd` (none when that is unknown). None when the words are
// not a pppd's; pppd 2.4.9 takes no peer name as a bare word.
std::vector<std::filesystem::path> PppdOptionFiles(const std::vector<std::string>& words,
                                                   const std::filesystem::path& systemPeers,
                                                   const std::filesystem::path& cwd);

// The interface of a link that is up now for `entry`: a pppd named in the pid file of an
// interface (pppd writes INTERFACE.pid once it has the interface), whose command line reads the
// entry's file, with the interface up (pppd brings it up once the network settings are agreed,
// so a pppd still negotiating has none). Processes in `ignored` are left out. Empty when there is
// none. A few small files a call: cheap enough for every tick, and never waiting on pppd.
std::string PppdLinkUp(const PppdTraces& traces, const PeerDirectories& directories,
                       const std::string& entry, std::span<const pid_t> ignored);

}  // namespace dialtally
