#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace dialtally {

// How much of each kind of outside file is read at most. Far above what the program itself
// writes, so that only a wrong file (a log appended to the configuration, a device) is refused.
inline constexpr size_t kConfigurationFileLimit = 16 << 20;  // a full one of 32 setups: 40 KB
inline constexpr size_t kSystemProfileLimit = 1 << 20;       // system.ini, win.ini
inline constexpr size_t kSerialTableLimit = 64 << 10;        // read at every tick
inline constexpr size_t kBatchListLimit = 1 << 20;           // .CBA lists of programs
inline constexpr size_t kLogFileLimit = 64 << 20;            // years of session records

struct GuardedRead {
    enum class Status {
        Read,     // `bytes` holds the whole file
        Missing,  // no such file (or a link to none)
        Refused,  // not a regular file, larger than the limit, or a read error: see `error`
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;  // "Cannot read <path>: <reason>" when Refused

    bool ok() const { return status == Status::Read; }
};

// Reads a whole file, but only a regular file (links followed) and only up to `limit` bytes: a
// FIFO, a device or a directory is refused without waiting or reading, and so is a file that
// turns out longer than the limit. The size the file system reports is only a hint (files in
// /proc report 0), so the file is read until its end or one byte past the limit.
GuardedRead ReadRegularFile(const std::filesystem::path& path, size_t limit);

}  // namespace dialtally
