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
    // Nothing was written because the file could not be kept to its owner (FileAccess::Owner).
    bool ownerOnlyRefused = false;
};

// Who may read the file written.
enum class FileAccess {
    Kept,   // whoever could read the file it replaces; only its owner for a new file
    Owner,  // only its owner, for a file that holds a password
};

// Replaces the file at `path` with `bytes` so that a reader, or the next start after a crash
// or power loss, finds either the old file whole or the new one whole. A file that exists keeps
// its owner and group (a save that could not keep them fails instead) and, with
// FileAccess::Kept, its mode; a new file, or any with FileAccess::Owner, gets mode 0600 before
// a byte is written. FileAccess::Owner refuses a file of another owner, whose mode is not ours
// to change, and one whose mode cannot be set. Only a regular file is replaced. On failure the old
// file is left as it was and no temporary file remains; the one exception is a failure to sync the
// directory after the rename, which is still reported although the new file is already in place.
//
// The temporary file is ".<name>.XXXXXX" beside the file, locked while the save runs.
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                FileAccess access = FileAccess::Kept);
// The same with the contents written by `write` to the descriptor it is given, so that they need
// not be in memory at once; it answers 0 or the errno of its failure.
using ContentWriter = std::function<int(int fd)>;
WriteResult WriteFileAtomically(const std::filesystem::path& path, const ContentWriter& write,
                                FileAccess access = FileAccess::Kept);

// Removes the temporary files that saves of `path` killed before their end left behind: ours by
// name and owner, regular, and not locked by a save that is still running.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace dialtally
