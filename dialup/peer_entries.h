#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dialtally {

// The dial-up entries of pppd: the readable regular files of its peers directory, sorted,
// leaving out hidden files, editors' and package managers' backups, and names that are not a
// plain entry name. A directory that cannot be read has none.
std::vector<std::string> ListPeerEntries(const std::filesystem::path& directory);

// A name that can only mean a file of the peers directory itself: no directory part, no "." or
// "..", and no leading "-" that pppd or a shell would read as an option.
bool IsPlainEntryName(std::string_view name);

// Where pppd's entries live: the directory the meter lists, and the one `pppd call` reads.
struct PeerDirectories {
    std::filesystem::path listed;
    std::filesystem::path system = "/etc/ppp/peers";
};

// The pppd option and its value that make pppd read an entry's options.
struct PeerOption {
    std::string option;
    std::string value;
};

// `call ENTRY` when the listed directory is the system's, whose files pppd trusts with its
// privileged options even for an ordinary user; `file PATH` of the listed file anywhere else,
// since `call` would read a file of the same name from the system's directory instead.
PeerOption PeerOptionFor(const PeerDirectories& directories, const std::string& entry);

}  // namespace dialtally
