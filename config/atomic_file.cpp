#include "config/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "config/write_all.h"

namespace dialtally {

namespace {

WriteResult Failure(const std::filesystem::path& path, int error) {
    return {false, "Cannot write " + path.string() + ": " +
                       std::error_code(error, std::generic_category()).message()};
}

// Makes the rename itself durable.
int SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    // Built by appending: GCC 12 at -O3 warns falsely of an overlapping copy in "." + name.
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    // Same directory, so the rename never crosses file systems; mkostemp creates the file
    // with O_EXCL and mode 0600 under a name nobody else holds.
    std::string temporary = (directory / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Failure(path, errno);
    }
    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Failure(path, error);
    }
    // EINVAL: the file system cannot sync directories, and there is nothing more to do.
    error = SyncDirectory(directory);
    if (error != 0 && error != EINVAL) {
        return Failure(path, error);
    }
    return {};
}

}  // namespace dialtally
