#include "config/text_encoding.h"

#include <gtest/gtest.h>

namespace dialtally {
namespace {

TEST(TextEncoding, KeepsUtf8AndDecodesEverythingElseAsWindows1252) {
    struct Case {
        std::string_view bytes;
        std::string_view utf8;
    };
    const Case cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x9E", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x9E"},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\x80\x9F\xA0\xFF", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xBF"},
        // Unassigned in Windows-1252: the C1 control of the same value.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        // Almost UTF-8, but not: overlong, surrogate, beyond U+10FFFF, cut short.
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"ok \xE2\x82", "ok \xC3\xA2\xE2\x80\x9A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeProfileText(c.bytes), c.utf8) << c.bytes;
        EXPECT_TRUE(IsValidUtf8(DecodeProfileText(c.bytes)));
    }
}

TEST(TextEncoding, CutsByCharactersNeverInsideOne) {
    struct Case {
        std::string_view text;
        int limit;
        std::string_view cut;
    };
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\x9E!", 2, "\xC3\xA9\xE2\x82\xAC"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\x9E!", 3, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\x9E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutToCharacters(c.text, c.limit), c.cut) << c.text << " / " << c.limit;
    }
}

}  // namespace
}  // namespace dialtally
