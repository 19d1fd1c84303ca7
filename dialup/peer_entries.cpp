/*
 * Sorts out which files of a directory can be offered as pppd entries, and picks the option that
 * makes pppd read a chosen one. Names are judged before the file itself is looked at.
 * PeerOptionFor checks no name, so its caller must pass one that the listing or IsPlainEntryName
 * has accepted.
 */
#include "dialup/peer_entries.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "dialup/entry_names.h"

namespace dialtally {

namespace {

bool IsBackupName(std::string_view name) {
    constexpr std::array<std::string_view, 8> kBackupEndings{
        "~", ".bak", ".old", ".orig", ".swp", ".dpkg-old", ".dpkg-dist", ".dpkg-new"};
    // The ".ucf-" marker is looked for anywhere in the name, because its ending varies:
    // "isp.ucf-dist" is left out too.
    return std::any_of(kBackupEndings.begin(), kBackupEndings.end(),
                       [name](std::string_view ending) { return name.ends_with(ending); }) ||
           name.find(".ucf-") != std::string_view::npos;
}

}  // namespace

bool IsPlainEntryName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !name.starts_with('-') &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::vector<std::string> ListPeerEntries(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = item.path().filename().string();
        if (name.starts_with('.') || !IsPlainEntryName(name) || IsBackupName(name) ||
            name.size() > kEntryNameLimit) {
            continue;
        }
        std::error_code typeError;
        if (!item.is_regular_file(typeError) || ::access(item.path().c_str(), R_OK) != 0) {
            continue;
        }
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

PeerOption PeerOptionFor(const PeerDirectories& directories, const std::string& entry) {
    std::error_code error;
    // Compares the directories themselves and not their spelling, so a symbolic link to the
    // system's still gives "call". If either is missing the answer is false and "file" is used.
    if (std::filesystem::equivalent(directories.listed, directories.system, error)) {
        return {"call", entry};
    }
    return {"file", std::filesystem::absolute(directories.listed / entry, error).string()};
}

}  // namespace dialtally
