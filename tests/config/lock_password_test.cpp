#include "config/lock_password.h"

#include <gtest/gtest.h>

#include "config/scrambler.h"

namespace dialtally {
namespace {

TEST(Scrambler, IsItsOwnInverseAndEndsAtTheKeyByte) {
    const Scrambler scrambler("DIALTLY", 0x3B);
    EXPECT_EQ(scrambler.KeyByte(), 0xFF);
    const std::string stored = scrambler.Scramble("pa55 wörd");
    EXPECT_EQ(static_cast<unsigned char>(stored.back()), 0xFF);
    EXPECT_EQ(stored.find("pa55"), std::string::npos);
    EXPECT_EQ(scrambler.Unscramble(stored), "pa55 wörd");
    EXPECT_EQ(scrambler.Unscramble(stored + "trailing"), "pa55 wörd");
    EXPECT_EQ(scrambler.Unscramble(stored.substr(0, 4)), "pa55");
    EXPECT_EQ(scrambler.Scramble(""), std::string(1, '\xff'));
    // Bit n - 1 of the last character goes into bit 7 of the key byte.
    EXPECT_EQ(Scrambler("AB", 0).KeyByte(), 'A' | 0x80);
    EXPECT_EQ(Scrambler("AD", 0).KeyByte(), 'A');
}

TEST(LockPassword, HashesMatchExactly) {
    const std::string hash = LockPassword::Hash("Open Sesame");
    EXPECT_TRUE(LockPassword::IsHash(hash));
    EXPECT_TRUE(LockPassword::Matches(hash, "Open Sesame"));
    EXPECT_FALSE(LockPassword::Matches(hash, "open sesame"));
    EXPECT_FALSE(LockPassword::Matches(hash, "Open Sesame "));
    EXPECT_NE(LockPassword::Hash("Open Sesame"), hash);  // salted
    EXPECT_EQ(LockPassword::Hash(""), "");
    EXPECT_TRUE(LockPassword::Matches("", ""));
    EXPECT_FALSE(LockPassword::Matches("", "x"));
}

TEST(LockPassword, OlderScrambledValuesKeepTheirFirst31Characters) {
    const Scrambler scrambler("DIALTLY", 0x3B);
    const std::string plain(40, 'k');
    const std::string hash = LockPassword::FromStored(scrambler.Scramble(plain), scrambler);
    EXPECT_TRUE(LockPassword::Matches(hash, std::string(31, 'k')));
    EXPECT_FALSE(LockPassword::Matches(hash, plain));
    EXPECT_EQ(LockPassword::FromStored(hash, scrambler), hash);
    EXPECT_EQ(LockPassword::FromStored("", scrambler), "");
}

}  // namespace
}  // namespace dialtally
