#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/profile_document.h"
#include "config/profile_file.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

// A file as the Windows program and people editing it by hand leave it.
constexpr std::string_view kWindowsFile =
    "orphan=before any section\r\n"
    "; Mode=7 is a comment\r\n"
    "[General]\r\n"
    "  Mode = 0  \r\n"
    "NumEntries=2\r\n"
    "WinPos=\"  10,20,30,40  \"\r\n"
    "IconPos='141,159'\r\n"
    "Mixed=\"abc'\r\n"
    "Inner=a \"b\" c\r\n"
    "Empty=\r\n"
    "Spaces=   \r\n"
    "a line without equals\r\n"
    "Mode=99\r\n"
    "Equation=a=b=c\r\n"
    "\tIndented\t=\tvalue with\ttab\t\r\n"
    "[  Caf\xE9 Line  ]\r\n"
    "TotalTime=12345\r\n"
    "LaunchProgram=C:\\Program Files\\Caf\xE9\\dial.exe\r\n"
    "[CostGen]\r\n"
    "Rate=0.05\r\n"
    "[broken\r\n"
    "Hidden=no\r\n"
    "[GENERAL]\r\n"
    "Last=1\r\n"
    "Version=shadowed\r\n";

TEST(ProfileRead, ValuesTheWindowsWay) {
    const ProfileDocument doc = ProfileDocument::Parse(kWindowsFile);
    struct Case {
        std::string_view section;
        std::string_view key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"general", "MODE", "0"},  // case, blanks trimmed, first duplicate wins
        {"  General ", " Mode ", "0"},
        {"General", "NumEntries", "2"},
        {"General", "WinPos", "  10,20,30,40  "},  // quotes keep the blanks inside
        {"General", "IconPos", "141,159"},
        {"General", "Mixed", "\"abc'"},  // quotes must match to be removed
        {"General", "Inner", "a \"b\" c"},
        {"General", "Empty", ""},
        {"General", "Spaces", ""},
        {"General", "Equation", "a=b=c"},
        {"General", "Indented", "value with\ttab"},
        {"Caf\xC3\xA9 line", "totaltime", "12345"},  // header in Windows-1252, asked in UTF-8
        {"Caf\xC3\xA9 Line", "LaunchProgram", "C:\\Program Files\\Caf\xC3\xA9\\dial.exe"},
        {"CostGen", "Rate", "0.05"},
        // Never keys: comments, lines without "=", lines before any section.
        {"General", "; Mode", std::nullopt},
        {"General", "a line without equals", std::nullopt},
        {"", "orphan", std::nullopt},
        // Of duplicate sections only the first answers; "[broken" starts none.
        {"General", "Last", std::nullopt},
        {"General", "Version", std::nullopt},
        {"CostGen", "Hidden", "no"},
        {"broken", "Hidden", std::nullopt},
        {"Missing", "Mode", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doc.Value(c.section, c.key), c.value) << c.section << " / " << c.key;
    }
    EXPECT_TRUE(doc.HasSection("COSTGEN"));
    EXPECT_FALSE(doc.HasSection("broken"));
}

TEST(ProfileRead, LineEndsReadAlike) {
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
        const std::string text =
            "[A]" + std::string(end) + "x=1" + std::string(end) + "[B]" + std::string(end) + "x=2";
        const ProfileDocument doc = ProfileDocument::Parse(text);
        EXPECT_EQ(doc.Value("A", "x"), "1");
        EXPECT_EQ(doc.Value("B", "x"), "2");
        EXPECT_EQ(doc.Serialize(), text);
    }
}

TEST(ProfileRead, TextIsCutToItsLimitAfterQuotesAreRemoved) {
    const ProfileDocument doc =
        ProfileDocument::Parse("[S]\nquoted=\"abcdef\"\ntext=\xC3\xA9t\xC3\xA9\n");
    EXPECT_EQ(doc.ReadText("S", "quoted", "", 3), "abc");
    EXPECT_EQ(doc.ReadText("S", "quoted", "", 254), "abcdef");
    EXPECT_EQ(doc.ReadText("S", "text", "", 2), "\xC3\xA9t");
    EXPECT_EQ(doc.ReadText("S", "missing", "MS Sans Serif", 31), "MS Sans Serif");
    EXPECT_EQ(doc.ReadText("S", "missing", "MS Sans Serif", 2), "MS");
}

TEST(ProfileRead, IntegersTheWayGetPrivateProfileIntReadsThem) {
    struct Case {
        std::string_view value;
        int32_t number;
    };
    const Case cases[] = {
        {"42", 42},
        {"-13", -13},
        {"+7", 7},
        {"  12abc", 12},
        {"\" 5\"", 5},
        {"0x1F", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"1 2", 1},
        {"2147483647", 2147483647},
        {"2147483648", INT32_MIN},
        {"4294967295", -1},
        {"4294967296", 0},
        {"4294967297", 1},
        {"-2147483649", 2147483647},
        {"99999999999999999999", 1661992959},  // 10^20 - 1 modulo 2^32
        {"", -99},                             // an empty value reads as the default
        {"\"\"", -99},
    };
    for (const Case& c : cases) {
        const ProfileDocument doc = ProfileDocument::Parse("[S]\nk=" + std::string(c.value));
        EXPECT_EQ(doc.ReadInt("S", "k", -99), c.number) << c.value;
        EXPECT_EQ(doc.ReadUnsigned("S", "k", static_cast<uint32_t>(-99)),
                  static_cast<uint32_t>(c.number))
            << c.value;
    }
    const ProfileDocument doc = ProfileDocument::Parse("[General]\nLogOpt=4294967295\n");
    EXPECT_EQ(doc.ReadUnsigned("General", "LogOpt", 255u), 4294967295u);
    EXPECT_EQ(doc.ReadUnsigned("General", "Missing", 255u), 255u);
    EXPECT_EQ(doc.ReadInt("Missing", "Mode", 1), 1);
}

TEST(ProfileRead, MissingOrRefusedFileGivesAnEmptyDocument) {
    TempDir dir;
    for (const auto& path : {dir.path() / "absent.INI", dir.path()}) {
        const ProfileFile read = ReadProfileFile(path, kConfigurationFileLimit);
        EXPECT_EQ(read.document.Serialize(), "");
        EXPECT_EQ(read.document.ReadInt("General", "Mode", 1), 1);
        EXPECT_EQ(read.document.ReadText("General", "Version", "xxxxx", 254), "xxxxx");
    }
}

TEST(ProfileRead, ReadsTheFileBytes) {
    TempDir dir;
    WriteFile(dir.path() / "DIALTALLY.INI", std::string(kWindowsFile));
    const ProfileFile read = ReadProfileFile(dir.path() / "DIALTALLY.INI", kConfigurationFileLimit);
    EXPECT_EQ(read.document.Serialize(), kWindowsFile);
    EXPECT_EQ(read.document.ReadInt("General", "NumEntries", 0), 2);
}

}  // namespace
}  // namespace dialtally
