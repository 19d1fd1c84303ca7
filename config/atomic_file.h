#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dialtally {

struct WriteResult {
    bool ok = true;
    std::string error;  // "Cannot write <path>: <reason>" when !ok
};

// Replaces the file at `path` with `bytes` so that a reader, or the next start after a crash
// or power loss, finds either the old file whole or the new one whole. The file gets mode
// 0600. On failure the old file is left as it was and no temporary file remains; the one
// exception is a failure to sync the directory after the rename, which is still reported
// although the new file is already in place.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace dialtally
