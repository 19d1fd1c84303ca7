#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dialtally {

inline constexpr std::size_t kEntryNameLimit = 256;

// One dial-up entry of the remote-access service, as the entry lists show it.
struct EntryName {
    std::string name;
};

// Copies `names` into the caller's records. 0 when they fit, with `count` the number copied;
// ras::kBufferTooSmall when they do not, with nothing copied, so the caller grows its records
// to `needed` and asks again.
uint32_t FillEntryNames(const std::vector<std::string>& names, std::span<EntryName> records,
                        std::size_t& needed, std::size_t& count);

}  // namespace dialtally
