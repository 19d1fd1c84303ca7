#include "config/profile_file.h"

#include <optional>

#include "config/text_encoding.h"

namespace dialtally {

namespace {

// The text the bytes hold, or nothing and why.
std::optional<std::string> ProfileTextOf(std::string&& bytes, std::string& why) {
    const std::string_view view = bytes;
    const bool littleEndian = view.starts_with("\xFF\xFE");
    if (littleEndian || view.starts_with("\xFE\xFF")) {
        auto text = Utf16ToUtf8(view.substr(2), !littleEndian);
        if (!text) {
            why = "it is not valid UTF-16 text";
        } else if (text->find('\0') != std::string::npos) {
            why = "it holds NUL characters";
            text.reset();
        }
        return text;
    }
    if (view.find('\0') != std::string_view::npos) {
        why = "it holds NUL bytes (UTF-16 text without a byte-order mark?)";
        return std::nullopt;
    }
    return std::move(bytes);
}

}  // namespace

ProfileFile ReadProfileFile(const std::filesystem::path& path, size_t limit) {
    GuardedRead read = ReadRegularFile(path, limit);
    ProfileFile file;
    file.status = read.status;
    file.error = std::move(read.error);
    if (!read.ok()) {
        return file;
    }
    file.stamp = read.stamp;
    std::string why;
    auto text = ProfileTextOf(std::move(read.bytes), why);
    if (!text) {
        file.status = GuardedRead::Status::Refused;
        file.error = "Cannot read " + path.string() + ": " + why;
        return file;
    }
    file.document = ProfileDocument::ParseTaking(std::move(*text));
    return file;
}

}  // namespace dialtally
