#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dialtally {

// A batch list is a few lines naming programs; anything larger is not one.
inline constexpr size_t kBatchFileLimit = 1 << 20;

// The bytes of a batch list file; nullopt when it cannot be opened, is not a regular file (a
// directory, a FIFO that would never end, a device) or is larger than kBatchFileLimit.
std::optional<std::string> ReadBatchFile(const std::filesystem::path& file);

}  // namespace dialtally
