#include "log/log_book.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "config/guarded_read.h"
#include "log/traffic_file.h"

namespace dialtally {

namespace {

constexpr uint64_t kCheckedBytes = 64;

class OpenFile {
  public:
    // Without waiting: a FIFO or a device is opened only to be refused.
    explicit OpenFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

std::string ReadRange(int fd, uint64_t from, uint64_t count) {
    std::string bytes(count, '\0');
    size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, count - done, static_cast<off_t>(from + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

LogBook::LogBook(std::filesystem::path file, LogReadHints hints)
    : file_(std::move(file)), hints_(hints) {}

void LogBook::Clear() {
    resume_ = {};
    readTo_ = 0;
    tail_.clear();
    entries_.clear();
    unreadable_.clear();
}

bool LogBook::Refuse(std::string error) {
    const bool had = !entries_.empty() || !unreadable_.empty() || error != error_;
    Clear();
    identity_ = 0;
    error_ = std::move(error);
    return had;
}

bool LogBook::ReadOn() {
    const bool recordsChanged = ReadRecords();
    return ReadTraffic(recordsChanged) || recordsChanged;
}

bool LogBook::ReadTraffic(bool recordsChanged) {
    const std::filesystem::path file = TrafficFileOf(file_);
    const FileStamp stamp = StampOf(file);
    if (!recordsChanged && stamp == trafficStamp_ && traffic_.size() == entries_.size()) {
        return false;
    }
    trafficStamp_ = stamp;
    const GuardedRead read = ReadRegularFile(file, kLogFileLimit);
    std::vector<std::optional<InterfaceBytes>> traffic = MatchTraffic(
        entries_, read.ok() ? ParseTrafficLines(read.bytes) : std::vector<TrafficLine>());
    const bool changed = traffic != traffic_;
    traffic_ = std::move(traffic);
    return changed;
}

bool LogBook::ReadRecords() {
    const OpenFile file(file_);
    struct stat st {};
    if (file.fd() < 0) {
        return Refuse(errno == ENOENT
                          ? std::string()
                          : "Cannot read " + file_.string() + ": " + std::strerror(errno));
    }
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return Refuse("Cannot read " + file_.string() + ": not a regular file");
    }
    const auto size = static_cast<uint64_t>(st.st_size);
    if (size > kLogFileLimit) {
        return Refuse("Cannot read " + file_.string() + ": larger than " +
                      std::to_string(kLogFileLimit >> 20) + " MiB");
    }
    error_.clear();
    const uint64_t identity =
        static_cast<uint64_t>(st.st_ino) ^ (static_cast<uint64_t>(st.st_dev) << 32);
    bool changed = false;
    const bool sameFile = identity == identity_ && size >= readTo_ &&
                          ReadRange(file.fd(), readTo_ - tail_.size(), tail_.size()) == tail_;
    if (!sameFile) {
        changed = !entries_.empty() || !unreadable_.empty();
        Clear();
        identity_ = identity;
    }
    if (size == readTo_) {
        return changed;
    }
    const std::string text = ReadRange(file.fd(), resume_.offset, size - resume_.offset);
    ParsedLog parsed = ParseLog(text, hints_, resume_);

    // What was read from the old resume point on is read again.
    const int again = resume_.line;
    std::erase_if(entries_, [again](const LogEntry& e) { return e.line >= again; });
    std::erase_if(unreadable_, [again](const UnreadableRecord& u) { return u.line >= again; });
    std::move(parsed.entries.begin(), parsed.entries.end(), std::back_inserter(entries_));
    std::move(parsed.unreadable.begin(), parsed.unreadable.end(), std::back_inserter(unreadable_));

    readTo_ = resume_.offset + text.size();
    resume_ = parsed.resume;
    tail_ = text.substr(text.size() - std::min<size_t>(text.size(), kCheckedBytes));
    return true;
}

}  // namespace dialtally
