#include "log/log_book.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace dialtally {

namespace {

constexpr uint64_t kCheckedBytes = 64;

std::string ReadRange(std::ifstream& in, uint64_t from, uint64_t count) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(from));
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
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

bool LogBook::StillTheSameFile(std::ifstream& in, uint64_t size) const {
    if (size < readTo_) {
        return false;
    }
    return ReadRange(in, readTo_ - tail_.size(), tail_.size()) == tail_;
}

bool LogBook::ReadOn() {
    struct stat st {};
    std::ifstream in(file_, std::ios::binary);
    if (!in || ::stat(file_.c_str(), &st) != 0) {
        const bool had = !entries_.empty() || !unreadable_.empty();
        Clear();
        identity_ = 0;
        return had;
    }
    const auto size = static_cast<uint64_t>(st.st_size);
    const auto identity = static_cast<uint64_t>(st.st_ino);
    bool changed = false;
    if (identity != identity_ || !StillTheSameFile(in, size)) {
        changed = !entries_.empty() || !unreadable_.empty();
        Clear();
        identity_ = identity;
    }
    if (size == readTo_) {
        return changed;
    }
    const std::string text = ReadRange(in, resume_.offset, size - resume_.offset);
    ParsedLog parsed = ParseLog(text, hints_, resume_);

    // What was read from the old resume point on is read again.
    const int again = resume_.line;
    std::erase_if(entries_, [again](const LogEntry& e) { return e.line >= again; });
    std::erase_if(unreadable_, [again](const UnreadableRecord& u) { return u.line >= again; });
    std::move(parsed.entries.begin(), parsed.entries.end(), std::back_inserter(entries_));
    std::move(parsed.unreadable.begin(), parsed.unreadable.end(), std::back_inserter(unreadable_));

    resume_ = parsed.resume;
    readTo_ = size;
    tail_ = text.substr(text.size() - std::min<size_t>(text.size(), kCheckedBytes));
    return true;
}

}  // namespace dialtally
