#pragma once

#include <string>

namespace dialtally {

// Where this user's meter keeps its lock and its socket: $XDG_RUNTIME_DIR, or without it
// /tmp/dialtally-UID.
std::string RuntimeDirectoryPath();

// Makes the directory when it is missing and checks that it is private to us: a real directory
// (not a symbolic link), owned by us, closed to everyone else (0700). Empty when it is; otherwise
// what is wrong with it and what to do, for the user.
std::string PrepareRuntimeDirectory(const std::string& path);

}  // namespace dialtally
