#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "config/guarded_read.h"

namespace dialtally {

struct WriteResult {
    bool ok = true;
    std::string error;  // "Cannot write <path>: <reason>" when !ok
    FileStamp stamp;    // of the file written, when ok
};

// Replaces the file at `path` with `bytes` so that a reader, or the next start after a crash
// or power loss, finds either the old file whole or the new one whole. A file that exists keeps
// its mode, owner and group (a save that could not keep them fails instead); a new file gets
// mode 0600. Only a regular file is replaced. On failure the old file is left as it was and no
// temporary file remains; the one exception is a failure to sync the directory after the
// rename, which is still reported although the new file is already in place.
//
// The temporary file is ".<name>.XXXXXX" beside the file, locked while the save runs.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The same with the contents written by `write` to the descriptor it is given, so that they need
// not be in memory at once; it answers 0 or the errno of its failure.
using ContentWriter = std::function<int(int fd)>;
WriteResult WriteFileAtomically(const std::filesystem::path& path, const ContentWriter& write);

// Removes the temporary files that saves of `path` killed before their end left behind: ours by
// name and owner, regular, and not locked by a save that is still running.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace dialtally
