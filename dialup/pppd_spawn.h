#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialup/peer_entries.h"

namespace dialtally {

// A running pppd of ours: its process, a descriptor that becomes readable when it has ended,
// and the read end of what it and its connect script write to the log.
struct PppdChild {
    pid_t pid = -1;
    int exitFd = -1;
    int logFd = -1;
};

// The descriptors the child finds its log and the password on.
inline constexpr int kPppdLogFd = 2;
inline constexpr int kPppdPasswordFd = 3;

// pppd's words for a call of the entry that `peer` names: the log and the password go through
// descriptors, so that the password is neither on the command line nor in the environment.
std::vector<std::string> PppdArguments(const PeerOption& peer, std::string_view userName);

// Starts `program` with `arguments` (the first one being its name), standard input from
// /dev/null, standard output and error into the log, and `password` waiting on
// kPppdPasswordFd; in a process group of its own, so that the terminal's signals stay ours.
// The errno of a start that failed otherwise.
std::variant<PppdChild, int> SpawnPppd(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments,
                                       std::string_view password);

}  // namespace dialtally
