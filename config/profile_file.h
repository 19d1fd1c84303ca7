#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "config/guarded_read.h"
#include "config/profile_document.h"

namespace dialtally {

// Tells two versions of a file's bytes apart.
struct FileFingerprint {
    size_t size = 0;
    size_t hash = 0;
    bool operator==(const FileFingerprint&) const = default;
};
FileFingerprint FingerprintOf(std::string_view bytes);

// The text a profile file's bytes hold: UTF-8 or Windows-1252 as they are, UTF-16 (little or
// big endian, after its byte-order mark) converted to UTF-8. Nothing, and `why`, for bytes
// that no profile text holds: NUL bytes (UTF-16 without a mark, or no text at all) or broken
// UTF-16.
std::optional<std::string> ProfileTextOf(std::string&& bytes, std::string& why);

// A profile file read with the guarded reader and decoded.
struct ProfileFile {
    GuardedRead::Status status = GuardedRead::Status::Missing;
    ProfileDocument document;     // empty unless Read
    std::string error;            // "Cannot read <path>: <reason>" when Refused
    FileFingerprint fingerprint;  // of the bytes as stored, when Read
    FileStamp stamp;              // of the file read, when Read
};
ProfileFile ReadProfileFile(const std::filesystem::path& path, size_t limit);
// The same for bytes already read from `path`.
ProfileFile DecodeProfileFile(const std::filesystem::path& path, GuardedRead read);

}  // namespace dialtally
