#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "config/guarded_read.h"
#include "config/profile_document.h"

namespace dialtally {

// A profile file read with the guarded reader and decoded: UTF-8 or Windows-1252 as they are,
// UTF-16 (little or big endian, after its byte-order mark) converted to UTF-8. Bytes that no
// profile text holds are refused like a file that cannot be read: NUL bytes (UTF-16 without
// its mark, or no text at all) or broken UTF-16.
struct ProfileFile {
    GuardedRead::Status status = GuardedRead::Status::Missing;
    ProfileDocument document;  // empty unless Read
    std::string error;         // "Cannot read <path>: <reason>" when Refused
    FileStamp stamp;           // of the file read, when Read
};
ProfileFile ReadProfileFile(const std::filesystem::path& path, size_t limit);

}  // namespace dialtally
