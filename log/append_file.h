#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dialtally {

struct AppendResult {
    bool ok = true;
    std::string error;  // why not, for the user
};

// Opens the file for appending (made with mode 0600 when it is missing), writes the bytes as
// they are and closes it; with `sync` the bytes are on the disk before it answers. A write
// that fails part way is taken back, so the file keeps only whole records.
AppendResult AppendToFile(const std::filesystem::path& file, std::string_view bytes, bool sync);

// Whether the file is a regular file whose last bytes are `bytes`; false when it cannot be
// read. A FIFO or a device is not waited for.
bool FileEndsWith(const std::filesystem::path& file, std::string_view bytes);

}  // namespace dialtally
