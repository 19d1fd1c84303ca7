#include "dialup/batch_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dialtally {

std::optional<std::string> ReadBatchFile(const std::filesystem::path& file) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uint64_t>(info.st_size) <= kBatchFileLimit) {
        std::string read;
        char chunk[16384];
        bool failed = false;
        // A file that grows past the limit while it is read is refused all the same.
        while (read.size() <= kBatchFileLimit) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            read.append(chunk, static_cast<size_t>(got));
        }
        if (!failed && read.size() <= kBatchFileLimit) {
            bytes = std::move(read);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace dialtally
