#include "dialup/entry_names.h"

#include <algorithm>

#include "dialup/remote_access_codes.h"

namespace dialtally {

uint32_t FillEntryNames(const std::vector<std::string>& names, std::span<EntryName> records,
                        std::size_t& needed, std::size_t& count) {
    needed = names.size();
    count = 0;
    if (records.size() < names.size()) {
        return ras::kBufferTooSmall;
    }
    std::transform(names.begin(), names.end(), records.begin(),
                   [](const std::string& name) { return EntryName{name}; });
    count = names.size();
    return ras::kSuccess;
}

}  // namespace dialtally
