#include "dialup/entry_names.h"

#include <algorithm>

#include "dialup/remote_access_codes.h"

namespace dialtally {

RasResult<EntryCount> FillEntryNames(const std::vector<std::string>& names,
                                     std::span<EntryName> records) {
    if (records.size() < names.size()) {
        return {DialError::BufferTooSmall, {names.size(), 0}};
    }
    std::transform(names.begin(), names.end(), records.begin(),
                   [](const std::string& name) { return EntryName{name}; });
    return {DialError::None, {names.size(), names.size()}};
}

}  // namespace dialtally
