#include <gtest/gtest.h>

#include <climits>

#include "config/config_store.h"
#include "config/configuration.h"
#include "config/running_totals.h"
#include "config/setup_sections.h"
#include "core/duration.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

const LocalTime kToday{126, 11, 22, 355, 2, 10, 0, 0};

struct Loaded {
    GeneralSettings settings;
    SetupTable setups;
};

Loaded Load(const ProfileDocument& doc) {
    Loaded loaded;
    LoadConfiguration(doc, kToday, false, loaded.settings, loaded.setups);
    return loaded;
}

// Start-up, then the full save at the end, over the same file.
ProfileDocument LoadAndSave(std::string_view file, Loaded* out = nullptr) {
    ProfileDocument doc = ProfileDocument::Parse(file);
    Loaded loaded = Load(doc);
    WriteConfiguration(doc, loaded.settings, loaded.setups,
                       {loaded.setups.RealCount(), loaded.setups.CurrentSetup(), std::nullopt},
                       true);
    if (out != nullptr) {
        *out = std::move(loaded);
    }
    return doc;
}

TEST(DamagedFile, SetupsWhoseSectionsExistAreReadWhateverNumEntriesSays) {
    const std::string setups =
        "[CONNECT1]\nTitle=Home\nTotalTime=1000\nTotalCalls=7\n"
        "[CONNECT3]\nTitle=Work\nTotalTime=3000\n";
    const std::string cases[] = {
        setups,  // no [GENERAL] at all
        "[GENERAL]\nVersion=3.0\nNumEntries=-5\n" + setups,
        "[GENERAL]\nVersion=3.0\nNumEntries=2147483648\n" + setups,
        "[GENERAL]\nVersion=3.0\nNumEntries=0\n" + setups,
        "[GENERAL]\nVersion=3.0\nNumEntries=\n" + setups,
        "[GENERAL]\nNumEntries=3\n" + setups,  // Version lost, sections of the current layout
    };
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        Loaded loaded;
        const ProfileDocument saved = LoadAndSave(file, &loaded);
        ASSERT_EQ(loaded.setups.RealCount(), 3);
        EXPECT_EQ(loaded.setups.Title(0), "Home");
        EXPECT_EQ(loaded.setups.Entry(0).TotalTime, 10000);
        EXPECT_EQ(loaded.setups.Title(2), "Work");
        EXPECT_EQ(saved.Value("CONNECT1", "TotalTime"), "1000");
        EXPECT_EQ(saved.Value("CONNECT1", "TotalCalls"), "7");
        EXPECT_EQ(saved.Value("CONNECT3", "TotalTime"), "3000");
        EXPECT_EQ(saved.Value("GENERAL", "NumEntries"), "3");
    }
    // A count that holds stays what decides, as before: the older layout, and 32 at most.
    Loaded older;
    LoadAndSave("[GENERAL]\nNumEntries=1\n[CONNECT]\nEnt0=Old,60\n", &older);
    EXPECT_EQ(older.setups.Title(0), "Old");
    EXPECT_EQ(older.setups.Entry(0).TotalTime, 600);
    Loaded none;
    LoadAndSave("[GENERAL]\nNumEntries=-5\n", &none);
    EXPECT_EQ(none.setups.RealCount(), 1);
    EXPECT_EQ(none.setups.Title(0), "Connection 1");
}

TEST(DamagedFile, TimesBeyondTheirWidthAreHeldAtItsLimitsAndKept) {
    struct Case {
        std::string_view stored;
        int32_t tenths;
        std::string_view saved;
    };
    const Case cases[] = {
        {"99999999999999", INT32_MAX, "214748364"},
        {"2147483647", INT32_MAX, "214748364"},
        {"214748364", 2147483640, "214748364"},
        {"214748365", INT32_MAX, "214748364"},
        {"-99999999999999", INT32_MIN, "-214748364"},
        {"-214748365", INT32_MIN, "-214748364"},
        {"99999999999999999999999", INT32_MAX, "214748364"},  // beyond 64 bits as well
        {"-600", -6000, "-600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string file =
            "[GENERAL]\nVersion=3.0\nNumEntries=1\n[CONNECT1]\nTotalTime=" + std::string(c.stored) +
            "\nTodayTime=" + std::string(c.stored) + "\n";
        Loaded loaded;
        ProfileDocument saved = LoadAndSave(file, &loaded);
        EXPECT_EQ(loaded.setups.Entry(0).TotalTime, c.tenths);
        EXPECT_EQ(loaded.setups.Entry(0).TodayTime, c.tenths);
        EXPECT_EQ(saved.Value("CONNECT1", "TotalTime"), c.saved);
        EXPECT_EQ(saved.Value("CONNECT1", "TodayTime"), c.saved);
        // And the next start and save keep it there.
        EXPECT_EQ(LoadAndSave(saved.Serialize()).Value("CONNECT1", "TotalTime"), c.saved);
    }
}

TEST(DamagedFile, Utf16FilesWithAByteOrderMarkAreReadAndSavedAsUtf8) {
    const std::string text =
        "[GENERAL]\r\nVersion=3.0\r\nNumEntries=1\r\n[CONNECT1]\r\nTitle=Caf\xC3\xA9 "
        "\xF0\x9F\x93\x9E\r\n"
        "TotalTime=1000\r\n[Mine]\r\nKey=kept\r\n";
    const auto utf16 = [&](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        const auto unit = [&](char16_t u) {
            const char high = static_cast<char>(u >> 8);
            const char low = static_cast<char>(u & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        };
        // The few characters above, written out by hand.
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == 0xC3) {
                unit(0x00E9), ++i;
            } else if (c == 0xF0) {
                unit(0xD83D), unit(0xDCDE), i += 3;
            } else {
                unit(c);
            }
        }
        return bytes;
    };
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        TempDir dir;
        const auto file = dir.path() / "dialtally.INI";
        WriteFile(file, utf16(bigEndian));
        std::vector<std::string> reports;
        ConfigStore store(file, [&](const std::string& m) { reports.push_back(m); });
        Loaded loaded = Load(store.Document());
        EXPECT_EQ(loaded.setups.Title(0), "Caf\xC3\xA9 \xF0\x9F\x93\x9E");
        EXPECT_EQ(loaded.setups.Entry(0).TotalTime, 10000);
        WriteConfiguration(store.Document(), loaded.settings, loaded.setups, {1, 0, std::nullopt},
                           true);
        ASSERT_TRUE(store.Save());
        const std::string saved = ReadFile(file);
        EXPECT_TRUE(saved.starts_with("[GENERAL]\r\nVersion=3.0\r\nNumEntries=1\r\n")) << saved;
        const ProfileDocument back = ProfileDocument::Parse(saved);
        EXPECT_EQ(back.Value("CONNECT1", "TotalTime"), "1000");
        EXPECT_EQ(back.Value("CONNECT1", "Title"), "Caf\xC3\xA9 \xF0\x9F\x93\x9E");
        EXPECT_EQ(back.Value("Mine", "Key"), "kept");
        EXPECT_TRUE(reports.empty());
    }

    // UTF-16 without its mark, or broken, is not taken for text, and never saved over.
    const std::string unreadable[] = {utf16(false).substr(2), utf16(false).substr(0, 41),
                                      std::string("\xFF\xFE\x00\xDC", 4)};
    for (const std::string& bytes : unreadable) {
        TempDir dir;
        const auto file = dir.path() / "dialtally.INI";
        WriteFile(file, bytes);
        std::vector<std::string> reports;
        ConfigStore store(file, [&](const std::string& m) { reports.push_back(m); });
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(ReadFile(file), bytes);
        ASSERT_EQ(reports.size(), 1u);
    }
}

TEST(DamagedFile, SettingsAndDaysKeepWhatTheyMean) {
    Loaded loaded;
    const ProfileDocument saved = LoadAndSave(
        "[GENERAL]\nVersion=3.0\nNumEntries=2\n[FONTS]\nFDitalic=257\n"
        "[CONNECT1]\nResetMode=2\nResetDay=0\n[CONNECT2]\nResetMode=2\nResetDay=10\n",
        &loaded);
    // One byte of the font record: 257 is 1.
    EXPECT_EQ(loaded.settings.FDitalic, 1);
    EXPECT_EQ(saved.Value("FONTS", "FDitalic"), "1");
    // A reset day of 0 was never set; other small values are days of the year.
    EXPECT_EQ(loaded.setups.Entry(0).ResetDay, 0);
    EXPECT_EQ(saved.Value("CONNECT1", "ResetDay"), "0");
    EXPECT_EQ(loaded.setups.Entry(1).ResetDay, DayNumber(127, 10));  // next year
}

TEST(DamagedFile, ASessionEndKeepsTodaysDayWithTodaysCounts) {
    TempDir dir;
    const auto file = dir.path() / "dialtally.INI";
    WriteFile(file,
              "[GENERAL]\nVersion=3.0\nNumEntries=1\n[CONNECT1]\nTitle=Home\n"
              "TodayDOY=40000\nTodayTime=50\nCallsToday=2\n");
    ConfigStore store(file, [](const std::string&) {});
    Loaded loaded = Load(store.Document());
    SetupEntry& setup = loaded.setups.Entry(0);
    // The first session of a new day: the day check moved the day and cleared today's counts.
    setup.TodayDOY = 40001;
    setup.TodayTime = 600;
    setup.CallsToday = 1;
    ASSERT_TRUE(RunningTotalsRecorder(store, loaded.setups).Write(0));

    // The program is killed before its full save; the next start reads what that session wrote.
    const std::string after = ReadFile(file);
    const ProfileDocument doc = ProfileDocument::Parse(after);
    EXPECT_EQ(doc.Value("CONNECT1", "TodayDOY"), "40001");
    EXPECT_EQ(doc.Value("CONNECT1", "TodayTime"), "60");
    EXPECT_EQ(doc.Value("CONNECT1", "CallsToday"), "1");
    EXPECT_EQ(doc.Value("CONNECT1", "Title"), "Home");
}

}  // namespace
}  // namespace dialtally
