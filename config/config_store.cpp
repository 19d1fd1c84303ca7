#include "config/config_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace dialtally {

namespace fs = std::filesystem;

namespace {

// Saving through a link keeps the link and replaces the file it points to.
fs::path FollowLinks(const fs::path& file) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

// The whole file, or why it could not be read.
std::optional<std::string> ReadWholeFile(const fs::path& file, std::string& bytes) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        return std::strerror(errno);
    }
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(in) != 0;
    const int readError = errno;
    std::fclose(in);
    if (failed) {
        return std::strerror(readError);
    }
    return std::nullopt;
}

}  // namespace

ConfigStore::ConfigStore(fs::path file, Reporter reportFailure)
    : file_(FollowLinks(file)), reportFailure_(std::move(reportFailure)) {
    std::error_code error;
    if (!fs::exists(file_, error)) {
        return;
    }
    std::string bytes;
    if (const auto problem = ReadWholeFile(file_, bytes)) {
        // Saving over a file we could not read would replace the user's totals with defaults.
        unreadable_ = "Cannot read " + file_.string() + ": " + *problem;
        return;
    }
    doc_ = ProfileDocument::Parse(bytes);
}

bool ConfigStore::Save() {
    WriteResult result;
    if (!unreadable_.empty()) {
        result = {false, unreadable_ + "; it was left as it is."};
    } else {
        result = doc_.Save(file_);
    }
    if (result.ok) {
        return true;
    }
    lastFailure_ =
        "The configuration could not be saved, so the times and settings of this session may "
        "be lost when the program ends.\n\n" +
        result.error;
    if (!reported_) {
        reported_ = true;
        reportFailure_(lastFailure_);
    }
    return false;
}

}  // namespace dialtally
