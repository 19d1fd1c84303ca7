#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace dialtally {

// How much of each kind of outside file is read at most. Far above what the program itself
// writes, so that only a wrong file (a log appended to the configuration, a device) is refused.
inline constexpr size_t kConfigurationFileLimit = 64 << 20;  // a full one of 32 setups: 40 KB
inline constexpr size_t kCheckpointFileLimit = 64 << 10;     // the running session: 400 bytes
inline constexpr size_t kSystemProfileLimit = 1 << 20;       // system.ini, win.ini
inline constexpr size_t kSerialTableLimit = 64 << 10;        // read at every tick
inline constexpr size_t kBatchListLimit = 1 << 20;           // .CBA lists of programs
inline constexpr size_t kLogFileLimit = 64 << 20;            // years of session records

// Which file a path named, and its size and modification time when it was looked at: a file
// with the same stamp has not been written since.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = -1;
    int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// Of an open file; the default stamp (which no file has) when it cannot be looked at.
FileStamp StampOf(int fd);
// Of the file `path` names now, links followed; the default stamp when there is none.
FileStamp StampOf(const std::filesystem::path& path);

struct GuardedRead {
    enum class Status {
        Read,     // `bytes` holds the whole file
        Missing,  // no such file (or a link to none)
        Refused,  // not a regular file, larger than the limit, or a read error: see `error`
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;  // "Cannot read <path>: <reason>" when Refused
    FileStamp stamp;    // of the file read, when Read

    bool ok() const { return status == Status::Read; }
};

// Reads a whole file, but only a regular file (links followed) and only up to `limit` bytes: a
// FIFO, a device or a directory is refused without waiting or reading, and so is a file that
// turns out longer than the limit. The size the file system reports is only a hint (files in
// /proc report 0), so the file is read until its end or one byte past the limit.
GuardedRead ReadRegularFile(const std::filesystem::path& path, size_t limit);

}  // namespace dialtally
