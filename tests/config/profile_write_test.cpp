#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/profile_document.h"

namespace dialtally {
namespace {

using namespace std::string_literals;

struct EditCase {
    std::string_view name;
    std::string_view before;
    std::function<void(ProfileDocument&)> edit;
    std::string_view after;
};

void ExpectEdits(std::initializer_list<EditCase> cases) {
    for (const EditCase& c : cases) {
        ProfileDocument doc = ProfileDocument::Parse(c.before);
        c.edit(doc);
        EXPECT_EQ(doc.Serialize(), c.after) << c.name;
    }
}

TEST(ProfileWrite, ReplacesValuesWhereTheKeyStands) {
    ExpectEdits({
        {"key case, blanks before = and line ends stay",
         "; paid minutes\r\n[GENERAL]\r\n  MODE =1\r\nPort=1\r\n[CostGen]\r\nRate=5\r\n",
         [](auto& d) { d.WriteInt("General", "mode", 0); },
         "; paid minutes\r\n[GENERAL]\r\n  MODE =0\r\nPort=1\r\n[CostGen]\r\nRate=5\r\n"},
        {"the first of duplicate keys and sections", "[A]\nk=1\nk=2\n[a]\nk=3\n",
         [](auto& d) { d.WriteText("A", "K", "new"); }, "[A]\nk=new\nk=2\n[a]\nk=3\n"},
        {"last line without a line end", "[A]\nk=1", [](auto& d) { d.WriteText("A", "k", "22"); },
         "[A]\nk=22"},
    });
}

TEST(ProfileWrite, AddsKeysAfterTheLastKeyOfTheirSection) {
    ExpectEdits({
        {"before trailing blank and comment lines",
         "[A]\r\nx=1\r\n; note\r\ny=2\r\n\r\n; about B\r\n[B]\r\nz=3\r\n",
         [](auto& d) { d.WriteText("a", "New", "v"); },
         "[A]\r\nx=1\r\n; note\r\ny=2\r\nNew=v\r\n\r\n; about B\r\n[B]\r\nz=3\r\n"},
        {"right after the header of a section without keys", "[A]\n; nothing yet\n[B]\n",
         [](auto& d) {
             d.WriteText("A", "one", "1");
             d.WriteText("A", "two", "2");
         },
         "[A]\none=1\ntwo=2\n; nothing yet\n[B]\n"},
        {"at the end of a file without a final line end", "[A]\nx=1",
         [](auto& d) { d.WriteText("A", "y", "2"); }, "[A]\nx=1\ny=2\n"},
    });
}

TEST(ProfileWrite, AddsSectionsAtTheEndInTheFilesLineEnds) {
    ExpectEdits({
        {"a new file gets LF and no leading blank line", "",
         [](auto& d) {
             d.WriteInt("General", "Mode", 1);
             d.WriteText("Fonts", "FDface", "MS Sans Serif");
         },
         "[General]\nMode=1\n\n[Fonts]\nFDface=MS Sans Serif\n"},
        {"CRLF file, no final line end", "[General]\r\nMode=1",
         [](auto& d) { d.WriteInt("Connection 1", "TotalTime", 600); },
         "[General]\r\nMode=1\r\n\r\n[Connection 1]\r\nTotalTime=600\r\n"},
        {"no second blank line", "[General]\nMode=1\n\n", [](auto& d) { d.WriteInt("B", "k", 1); },
         "[General]\nMode=1\n\n[B]\nk=1\n"},
        {"names trimmed, text stored as UTF-8", "",
         [](auto& d) { d.WriteText("  Caf\xE9 ", " Title ", "Caf\xE9"); },
         "[Caf\xC3\xA9]\nTitle=Caf\xC3\xA9\n"},
    });
}

TEST(ProfileWrite, NumbersAndValuesThatNeedProtection) {
    ExpectEdits({
        {"%d and %u", "",
         [](auto& d) {
             d.WriteInt("S", "neg", INT32_MIN);
             d.WriteUnsigned("S", "opt", 4294967295u);
         },
         "[S]\nneg=-2147483648\nopt=4294967295\n"},
        {"blanks and quotes that reading would remove", "",
         [](auto& d) {
             d.WriteText("S", "lead", " x");
             d.WriteText("S", "quoted", "'x'");
             d.WriteText("S", "half", "\"x");
             d.WriteText("S", "empty", "");
         },
         "[S]\nlead=\" x\"\nquoted=\"'x'\"\nhalf=\"x\nempty=\n"},
        {"a line break cannot start a new line", "[S]\n",
         [](auto& d) { d.WriteText("S", "k", "a\r\n[S]\nk=evil"); }, "[S]\nk=a  [S] k=evil\n"},
    });
}

TEST(ProfileWrite, WrittenValuesReadBack) {
    ProfileDocument doc = ProfileDocument::Parse("[S]\n");
    for (const std::string_view value : {"", " ", "  padded  ", "\"", "\"\"", "'a\"", "a=b", "; x",
                                         "[x]", "\xE2\x82\xAC 5", "\"quoted\""}) {
        ASSERT_TRUE(doc.WriteText("S", "k", value));
        EXPECT_EQ(ProfileDocument::Parse(doc.Serialize()).Value("S", "k"), value) << value;
    }
}

TEST(ProfileWrite, RefusesNamesAFileCannotHold) {
    const std::string_view file = "[S]\nk=1\n";
    ProfileDocument doc = ProfileDocument::Parse(file);
    struct Names {
        std::string_view section;
        std::string_view key;
    };
    for (const Names& n : {Names{"", "k"}, Names{"S", " "}, Names{"a\nb", "k"}, Names{"S", "a=b"},
                           Names{"S", "; k"}, Names{"S", "[k]"}, Names{"S", "k\r"}}) {
        EXPECT_FALSE(doc.WriteText(n.section, n.key, "v")) << n.section << " / " << n.key;
    }
    EXPECT_EQ(doc.Serialize(), file);
    EXPECT_TRUE(doc.WriteText("S]x", "k]", "v"));  // "]" is fine: the last one closes a header
    EXPECT_EQ(ProfileDocument::Parse(doc.Serialize()).Value("S]x", "k]"), "v");
}

TEST(ProfileWrite, RemovesKeysAndSections) {
    ExpectEdits({
        {"every line of the key, only in the section reads use",
         "[A]\r\nk=1\r\n; keep\r\nK=2\r\nj=3\r\n[a]\r\nk=4\r\n",
         [](auto& d) { d.RemoveKey("a", "k"); }, "[A]\r\n; keep\r\nj=3\r\n[a]\r\nk=4\r\n"},
        {"the index follows removals", "[A]\nx=1\ny=2\nz=3\n",
         [](auto& d) {
             d.RemoveKey("A", "x");
             d.WriteText("A", "z", "30");
             d.WriteText("A", "w", "4");
         },
         "[A]\ny=2\nz=30\nw=4\n"},
        {"every section of the name, nothing else",
         "top\n[Old]\nk=1\n; old\n[Keep]\nk=2\n[OLD]\nk=3\n[CostGen]\nr=1",
         [](auto& d) {
             d.RemoveSection("old");
             d.WriteText("CostGen", "r", "2");
             d.WriteText("Keep", "k", "20");
         },
         "top\n[Keep]\nk=20\n[CostGen]\nr=2"},
        {"missing ones are no change", "[A]\nx=1",
         [](auto& d) {
             d.RemoveKey("A", "y");
             d.RemoveKey("B", "x");
             d.RemoveSection("B");
         },
         "[A]\nx=1"},
    });
    ProfileDocument doc = ProfileDocument::Parse("[Old]\nk=1\n[Old]\nk=2\n");
    doc.RemoveSection("Old");
    EXPECT_FALSE(doc.HasSection("Old"));
}

TEST(ProfileWrite, UntouchedFilesComeBackByteForByte) {
    const std::string file =
        "\xEF\xBB\xBF[GENERAL]\r\n"
        "Mode=1\n"
        "junk line\r"
        "Title=Caf\xE9\r\n"
        "\t\r\n"
        "[CostGen]\r\n"
        "Rate = 'x'  ; not a comment\r\n"
        "Zero=a\0b\r\n"
        "[unterminated"s;
    ProfileDocument doc = ProfileDocument::Parse(file);
    EXPECT_EQ(doc.Serialize(), file);
    EXPECT_EQ(doc.Value("CostGen", "Zero"), "a\0b"s);
    doc.WriteInt("General", "Mode", 0);
    EXPECT_EQ(doc.Serialize(),
              "\xEF\xBB\xBF[GENERAL]\r\nMode=0\njunk line\rTitle=Caf\xE9\r\n"
              "\t\r\n[CostGen]\r\nRate = 'x'  ; not a comment\r\n"
              "Zero=a\0b\r\n[unterminated"s);
}

TEST(ProfileWrite, AFullSaveOfManyKeys) {
    ProfileDocument doc = ProfileDocument::Parse("[CostGen]\r\nRate=1\r\n");
    for (int s = 0; s < 30; ++s) {
        for (int k = 0; k < 50; ++k) {
            doc.WriteInt("Connection " + std::to_string(s), "Key" + std::to_string(k), s * k);
        }
    }
    const ProfileDocument reread = ProfileDocument::Parse(doc.Serialize());
    for (int s = 0; s < 30; ++s) {
        for (int k = 0; k < 50; ++k) {
            ASSERT_EQ(
                reread.ReadInt("connection " + std::to_string(s), "KEY" + std::to_string(k), -1),
                s * k);
        }
    }
    EXPECT_EQ(reread.Value("CostGen", "Rate"), "1");
}

}  // namespace
}  // namespace dialtally
