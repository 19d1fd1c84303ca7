#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dialup/ras_result.h"

namespace dialtally {

inline constexpr std::size_t kEntryNameLimit = 256;

// One dial-up entry of the remote-access service, as the entry lists show it.
struct EntryName {
    std::string name;
};

// How many entries there are, and how many of them the caller's records received.
struct EntryCount {
    std::size_t needed = 0;
    std::size_t count = 0;
};

// Copies `names` into the caller's records when they fit; DialError::BufferTooSmall when they do
// not, with nothing copied, so the caller grows its records to `needed` and asks again.
RasResult<EntryCount> FillEntryNames(const std::vector<std::string>& names,
                                     std::span<EntryName> records);

// The dial-up entries a service offers, and the texts of its errors.
class EntryDirectory {
  public:
    virtual ~EntryDirectory() = default;
    // The entries; DialError::BufferTooSmall, with the number of records needed, when they do not
    // all fit into `records` (see FillEntryNames).
    virtual RasResult<EntryCount> ListEntries(std::span<EntryName> records) = 0;
    // The text of an error; false when the service does not know it.
    virtual bool ErrorString(DialError error, std::string& text) const = 0;
};

}  // namespace dialtally
