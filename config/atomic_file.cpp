#include "config/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "config/write_all.h"

namespace dialtally {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRandomPart = "XXXXXX";  // as mkostemp fills it in

WriteResult Failure(const fs::path& path, const std::string& reason) {
    return {false, "Cannot write " + path.string() + ": " + reason, {}};
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

fs::path DirectoryOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

std::string TemporaryPrefix(const fs::path& path) {
    // Appended piece by piece: GCC 12 at -O3 takes "." + name for an overlapping copy.
    std::string prefix = path.filename().string();
    prefix.insert(prefix.begin(), '.');
    prefix += '.';
    return prefix;
}

// Makes the rename itself durable.
int SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

struct Problem {
    std::string reason;
    bool ownerOnlyRefused = false;
};

// The owner and group of the file being replaced go to its replacement, and its mode unless
// only the owner is to read it.
Problem KeepAttributes(int fd, const struct stat* old, FileAccess access) {
    if (access == FileAccess::Owner && old != nullptr && old->st_uid != ::geteuid()) {
        return {"it belongs to another user", true};
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return {ErrorText(errno)};
    }
    if (old != nullptr && (made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0) {
        return {"it belongs to another user or group, and replacing it would change that (" +
                ErrorText(errno) + ")"};
    }
    const mode_t mode = access == FileAccess::Owner || old == nullptr ? 0600 : old->st_mode & 07777;
    if ((made.st_mode & 07777) == mode) {
        return {};
    }
    const int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (access == FileAccess::Kept) {
        return {error == 0 ? std::string() : ErrorText(error)};
    }
    // Some file systems take the change without keeping it.
    if (error == 0 && ::fstat(fd, &made) == 0 && (made.st_mode & 07777) == mode) {
        return {};
    }
    return {error == 0 ? "its file system does not keep the mode 0600" : ErrorText(error), true};
}

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kRandomPart.size() || !name.starts_with(prefix)) {
        return false;
    }
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

void RemoveIfStale(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    // Locked means a save is writing it right now.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(file.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlink(file.c_str());
    }
    ::close(fd);
}

}  // namespace

WriteResult WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
    return WriteFileAtomically(
        path, [bytes](int fd) { return WriteAll(fd, bytes); }, access);
}

WriteResult WriteFileAtomically(const fs::path& path, const ContentWriter& write,
                                FileAccess access) {
    struct stat old {};
    const bool replacing = ::lstat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        return Failure(path, "it is not a regular file");
    }
    const fs::path directory = DirectoryOf(path);
    // Same directory, so the rename never crosses file systems; mkostemp creates the file
    // with O_EXCL and mode 0600 under a name nobody else holds.
    std::string temporary =
        (directory / (TemporaryPrefix(path) + std::string(kRandomPart))).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Failure(path, ErrorText(errno));
    }
    std::string problem;
    bool ownerOnlyRefused = false;
    if (::flock(fd, LOCK_EX) != 0) {
        problem = ErrorText(errno);
    }
    if (problem.empty()) {
        Problem kept = KeepAttributes(fd, replacing ? &old : nullptr, access);
        problem = std::move(kept.reason);
        ownerOnlyRefused = kept.ownerOnlyRefused;
    }
    if (problem.empty()) {
        if (const int error = write(fd); error != 0) {
            problem = ErrorText(error);
        } else if (::fsync(fd) != 0) {
            problem = ErrorText(errno);
        }
    }
    // Renaming changes neither the file's time nor its inode.
    const FileStamp stamp = StampOf(fd);
    // The lock goes with the descriptor, after the rename: until then the file is in use.
    const bool renamed = problem.empty() && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (problem.empty() && !renamed) {
        problem = ErrorText(errno);
    }
    ::close(fd);
    if (!renamed) {
        ::unlink(temporary.c_str());
        if (ownerOnlyRefused) {
            return {false,
                    "Cannot make " + path.string() + " readable by its owner only: " + problem,
                    {},
                    true};
        }
        return Failure(path, problem);
    }
    // EINVAL: the file system cannot sync directories, and there is nothing more to do.
    const int error = SyncDirectory(directory);
    if (error != 0 && error != EINVAL) {
        return Failure(path, ErrorText(error));
    }
    return {true, {}, stamp};
}

void RemoveStaleTemporaries(const fs::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    for (fs::directory_iterator it(DirectoryOf(path), error), end; !error && it != end;
         it.increment(error)) {
        if (IsTemporaryName(it->path().filename().string(), prefix)) {
            RemoveIfStale(it->path());
        }
    }
}

}  // namespace dialtally
