#include "log/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/write_all.h"

namespace dialtally {

namespace {

AppendResult Failure(const std::filesystem::path& file, int error) {
    return {false, file.string() + ": " + std::strerror(error)};
}

}  // namespace

AppendResult AppendToFile(const std::filesystem::path& file, std::string_view bytes, bool sync) {
    // Not blocking on open: a FIFO nobody reads would hold the user-interface thread forever.
    const int fd = ::open(file.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        return Failure(file, errno);
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    struct stat before {};
    const bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    int error = WriteAll(fd, bytes);
    // Devices and pipes cannot be synced; only a regular file's failure counts.
    if (error == 0 && sync && regular && ::fdatasync(fd) != 0) {
        error = errno;
    }
    bool ok = error == 0;
    if (!ok && regular) {
        // Take back what got written of a record that could not be written whole.
        while (::ftruncate(fd, before.st_size) != 0 && errno == EINTR) {
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok ? AppendResult{} : Failure(file, error);
}

bool FileEndsWith(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    std::string tail(bytes.size(), '\0');
    bool ends = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<size_t>(st.st_size) >= bytes.size();
    if (ends) {
        const off_t at = st.st_size - static_cast<off_t>(bytes.size());
        ends = ::pread(fd, tail.data(), tail.size(), at) == static_cast<ssize_t>(tail.size()) &&
               tail == bytes;
    }
    ::close(fd);
    return ends;
}

}  // namespace dialtally
