#pragma once

#include <string>
#include <string_view>

#include "config/scrambler.h"

namespace dialtally {

// The password that locks the Configure and Edit sheets, kept as a salted hash. Older files
// hold it scrambled; such a value is checked by unscrambling and turns into a hash.
class LockPassword {
  public:
    // A hash of `plain`, or empty for no password.
    static std::string Hash(std::string_view plain);
    // What a stored P3 becomes in memory: a hash stays, an older scrambled value is unscrambled
    // (at most 31 characters) and hashed, an empty one stays empty.
    static std::string FromStored(std::string_view stored, const Scrambler& scrambler);
    // Exact and case-sensitive; with no password stored, only an empty entry matches.
    static bool Matches(std::string_view hash, std::string_view typed);
    static bool IsHash(std::string_view stored);
};

}  // namespace dialtally
