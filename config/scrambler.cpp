#include "config/scrambler.h"

namespace dialtally {

Scrambler::Scrambler(std::string_view keyWord, int mask) {
    unsigned char key = 0;
    if (!keyWord.empty()) {
        // The first character, with bit n - 1 of the last character (for a word of n
        // characters) moved into bit 7.
        const auto first = static_cast<unsigned char>(keyWord.front());
        const auto last = static_cast<unsigned char>(keyWord.back());
        const unsigned bit = (keyWord.size() - 1) % 8;
        key = static_cast<unsigned char>((first & 0x7F) | (((last >> bit) & 1U) << 7));
    }
    key_ = static_cast<unsigned char>(key ^ static_cast<unsigned char>(mask));
}

std::string Scrambler::Scramble(std::string_view text) const {
    std::string stored;
    stored.reserve(text.size() + 1);
    for (char c : text) {
        stored.push_back(static_cast<char>(static_cast<unsigned char>(c) ^ key_));
    }
    stored.push_back(static_cast<char>(key_));
    return stored;
}

std::string Scrambler::Unscramble(std::string_view stored) const {
    std::string text;
    for (char c : stored) {
        const auto plain = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ key_);
        if (plain == 0) {
            break;
        }
        text.push_back(static_cast<char>(plain));
    }
    return text;
}

}  // namespace dialtally
