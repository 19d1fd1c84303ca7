#include "platform/qt/proc_process_table.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string>

namespace dialtally {

namespace {

// An open directory, closed on every way out.
class Directory {
  public:
    explicit Directory(const std::filesystem::path& path) : dir_(::opendir(path.c_str())) {}
    ~Directory() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    DIR* get() const { return dir_; }
    int fd() const { return ::dirfd(dir_); }

  private:
    DIR* dir_;
};

// Image paths are compared in lower case, as the short names of old were.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::optional<int64_t> ParsePid(std::string_view name) {
    int64_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

// "PID/leaf", for the *at calls.
std::string EntryPath(int64_t pid, std::string_view leaf) {
    std::string path = std::to_string(pid);
    path += '/';
    path += leaf;
    return path;
}

// Up to buffer.size() bytes of `path` under `dirFd`; -1 when it cannot be read.
template <size_t N>
ssize_t ReadSmallFile(int dirFd, const std::string& path, std::array<char, N>& buffer) {
    const int fd = ::openat(dirFd, path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    ssize_t total = 0;
    while (static_cast<size_t>(total) < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        total += got;
        // The files of /proc hand over what they hold, up to a page, in one read.
        if (static_cast<size_t>(got) < buffer.size() - (total - got)) {
            break;
        }
    }
    ::close(fd);
    return total;
}

// What PID/stat says of a process: its identity, and whether it has ended (state Z or X) and
// only waits to be reaped.
struct StatFields {
    ProcessIdentity identity;
    bool ended = false;
};

// `statPath` is PID/stat, under `dirFd` when relative.
std::optional<StatFields> ReadStat(int dirFd, const std::string& statPath, int64_t pid) {
    std::array<char, 2048> buffer{};
    const ssize_t size = ReadSmallFile(dirFd, statPath, buffer);
    if (size <= 0) {
        return std::nullopt;
    }
    // "pid (comm) state ppid ...": comm may hold blanks and parentheses, so the fields start
    // after the last ')'.
    const std::string_view line(buffer.data(), static_cast<size_t>(size));
    const size_t close = line.rfind(')');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = line.substr(close + 1);
    StatFields fields;
    // Field 3 is the state, field 22 the start time.
    for (int field = 3; field <= 22; ++field) {
        const size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(begin);
        const size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view value = rest.substr(0, end);
        if (field == 3) {
            fields.ended = value == "Z" || value == "X" || value == "x";
        }
        if (field == 22) {
            uint64_t startTime = 0;
            const auto [last, error] =
                std::from_chars(value.data(), value.data() + value.size(), startTime);
            if (error != std::errc() || last != value.data() + value.size()) {
                return std::nullopt;
            }
            fields.identity = {pid, startTime};
            return fields;
        }
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

std::optional<ProcessIdentity> IfRunning(const std::optional<StatFields>& fields) {
    if (!fields || fields->ended) {
        return std::nullopt;
    }
    return fields->identity;
}

std::optional<StatFields> ReadStatUnder(const std::filesystem::path& root, int64_t pid) {
    if (pid <= 0) {
        return std::nullopt;
    }
    return ReadStat(AT_FDCWD, (root / EntryPath(pid, "stat")).string(), pid);
}

// The lower-cased image path of `pid`, empty when it has none to show.
std::string ImagePath(int dirFd, int64_t pid) {
    std::array<char, 4096> buffer{};
    ssize_t size = ::readlinkat(dirFd, EntryPath(pid, "exe").c_str(), buffer.data(), buffer.size());
    if (size < 0) {
        size = ReadSmallFile(dirFd, EntryPath(pid, "cmdline"), buffer);
    }
    if (size <= 0) {
        return {};
    }
    const std::string_view path(buffer.data(), static_cast<size_t>(size));
    return LowerCase(path.substr(0, path.find('\0')));
}

}  // namespace

ProcProcessTable::ProcProcessTable(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<ProcessIdentity> IdentifyChild(int64_t pid) {
    const auto fields = ReadStatUnder("/proc", pid);
    return fields ? std::optional(fields->identity) : std::nullopt;
}

std::optional<ProcessIdentity> ProcProcessTable::Identify(int64_t pid) {
    return IfRunning(ReadStatUnder(root_, pid));
}

bool ProcProcessTable::ProcessExists(const ProcessIdentity& process) {
    return Identify(process.pid) == process;
}

std::vector<ProcessIdentity> ProcProcessTable::FindProcesses(std::string_view pattern,
                                                             size_t limit) {
    std::vector<ProcessIdentity> found;
    Directory dir(root_);
    if (dir.get() == nullptr) {
        return found;
    }
    std::vector<int64_t> pids;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (const auto pid = ParsePid(entry->d_name)) {
            pids.push_back(*pid);
        }
    }
    std::sort(pids.begin(), pids.end());
    const std::string lowerPattern = LowerCase(pattern);
    for (const int64_t pid : pids) {
        if (found.size() >= limit) {
            break;
        }
        if (!lowerPattern.empty() &&
            ImagePath(dir.fd(), pid).find(lowerPattern) == std::string::npos) {
            continue;
        }
        // Gone since the listing, or ended and not yet reaped: not running.
        if (const auto identity = IfRunning(ReadStat(dir.fd(), EntryPath(pid, "stat"), pid))) {
            found.push_back(*identity);
        }
    }
    return found;
}

}  // namespace dialtally
