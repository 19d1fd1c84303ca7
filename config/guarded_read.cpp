#include "config/guarded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace dialtally {

namespace {

GuardedRead Refused(const std::filesystem::path& path, const std::string& reason) {
    return {GuardedRead::Status::Refused, {}, "Cannot read " + path.string() + ": " + reason, {}};
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string TooLarge(size_t limit) {
    return "it is larger than " + std::to_string(limit) + " bytes";
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

FileStamp StampOfStat(const struct stat& st) {
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

FileStamp StampOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? StampOfStat(st) : FileStamp{};
}

FileStamp StampOf(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? StampOfStat(st) : FileStamp{};
}

GuardedRead ReadRegularFile(const std::filesystem::path& path, size_t limit) {
    // Looking first keeps us from opening a device at all: opening some (a serial line) has
    // effects of its own.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            return {};
        }
        return Refused(path, ErrorText(error));
    }
    if (!S_ISREG(before.st_mode)) {
        return Refused(path, "it is not a regular file");
    }
    // Non-blocking, in case it was swapped for a FIFO after the look.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        return error == ENOENT ? GuardedRead{} : Refused(path, ErrorText(error));
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        return Refused(path, ErrorText(errno));
    }
    if (!S_ISREG(opened.st_mode)) {
        return Refused(path, "it is not a regular file");
    }
    const auto reported = static_cast<size_t>(std::max<off_t>(opened.st_size, 0));
    if (reported > limit) {
        return Refused(path, TooLarge(limit));
    }
    GuardedRead result{GuardedRead::Status::Read, {}, {}, StampOfStat(opened)};
    // One byte more than the limit tells a file that has grown past it from one that ends there.
    result.bytes.resize(std::min(reported, limit) + 1);
    size_t got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            if (got > limit) {
                return Refused(path, TooLarge(limit));
            }
            result.bytes.resize(std::min(std::max<size_t>(got * 2, 4096), limit + 1));
        }
        const ssize_t n = ::read(fd.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Refused(path, ErrorText(errno));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    result.bytes.resize(got);
    return result;
}

}  // namespace dialtally
