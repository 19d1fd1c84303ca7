#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dialtally {

// The dial-up entries of pppd: the readable regular files of its peers directory, sorted,
// leaving out hidden files and editors' and package managers' backups. A directory that cannot
// be read has none.
std::vector<std::string> ListPeerEntries(const std::filesystem::path& directory);

}  // namespace dialtally
