#pragma once

#include <string>
#include <string_view>

namespace dialtally {

// The reversible stored form of the older files' passwords: every byte and the terminating
// NUL XORed with one key byte derived from a key word and a mask.
class Scrambler {
  public:
    Scrambler(std::string_view keyWord, int mask);
    unsigned char KeyByte() const { return key_; }
    // The stored form: the scrambled bytes followed by the key byte itself.
    std::string Scramble(std::string_view text) const;
    // Up to the first byte that unscrambles to NUL, or the whole value when there is none.
    std::string Unscramble(std::string_view stored) const;

  private:
    unsigned char key_;
};

}  // namespace dialtally
