#include "config/legacy_import.h"

#include <gtest/gtest.h>

#include <string>

#include "config/day_values.h"

namespace dialtally {
namespace {

constexpr LocalTime kToday{.year = 124, .month = 5, .mday = 10, .yday = 161, .wday = 1};

struct Imported {
    SetupTable setups;
    GeneralSettings settings;
};

Imported Import(std::string_view version, std::string_view file, int entries = 1,
                GeneralSettings settings = {}) {
    Imported out;
    out.settings = std::move(settings);
    out.settings.Version = std::string(version);
    for (int i = 0; i < entries; ++i) {
        out.setups.CreateEntry(i, "");
    }
    ImportLegacySetups(ProfileDocument::Parse(file), out.setups, out.settings, kToday);
    return out;
}

// A fresh entry as it comes out of an import that found nothing for it.
SetupEntry Fresh() {
    SetupEntry s;
    s.TodayDOY = DayValueFromFile(0, kToday);
    s.ResetDay = 0;  // never set
    return s;
}

TEST(LegacyImport, LevelComesFromTheThirdCharacterOfVersion) {
    constexpr LegacyLevel kA{false, false, false};
    constexpr LegacyLevel kB{true, false, false};
    constexpr LegacyLevel kC{true, true, false};
    constexpr LegacyLevel kD{true, true, true};
    const std::pair<std::string_view, LegacyLevel> cases[] = {
        {"1.0", kA}, {"1.1", kA},  {"1.", kA},         {"", kA},      {"1.2", kB}, {"1.3", kB},
        {"1.4", kC}, {"1.7", kC},  {"1.9", kC},        {"xxxxx", kC},  // a file without Version
        {"1.8", kD}, {"2.80", kD}, {"1.\xC3\xA9", kA},  // a byte above 127 is below '2'
    };
    for (const auto& [version, level] : cases) {
        EXPECT_EQ(LegacyLevelOf(version), level) << version;
    }
}

TEST(LegacyImport, LevelAReadsOnlyTitleAndTotal) {
    const Imported got = Import("1.0",
                                "[CONNECT]\nEnt0=Home,3600,1,C:\\dial.exe\n"
                                "[WARNINGS]\nEnt0=1,60,60\n"
                                "[RESETS]\nEnt0=2,3,4,0\n");
    EXPECT_EQ(got.setups.Title(0), "Home");
    SetupEntry expected = Fresh();
    expected.Title = "Home";
    expected.TotalTime = 36000;
    EXPECT_EQ(got.setups.Entry(0), expected);
}

TEST(LegacyImport, LevelBReadsEverySectionOfItsSetup) {
    const Imported got = Import("1.2",
                                "[CONNECT]\nEnt0=Home,1\nEnt1=Work,7200,1,C:\\net\\dial.exe\n"
                                "[WARNINGS]\nEnt1=1,3600,1800\n"
                                "[PRIMETIME]\nEnt1=1,1,28800,64800,600\n"
                                "[RESETS]\nEnt1=1,63,45,0\n",
                                2);
    EXPECT_EQ(got.setups.Title(1), "Work");
    SetupEntry expected = Fresh();
    expected.Title = "Work";
    expected.TotalTime = 72000;
    expected.LaunchEnable = 1;
    expected.LaunchProgram = "C:\\net\\dial.exe";
    expected.WarnEnable = 1;
    expected.WarnTtlData = 36000;
    expected.WarnPrimeData = 18000;
    expected.PrimeEnable = 1;
    expected.PrimeDays = 127;
    expected.PrimeStart.fill(288000);
    expected.PrimeEnd.fill(648000);
    expected.PrimeData = 6000;
    expected.ResetMode = 1;
    expected.ResetData = 630;  // daily resets keep minutes / 10
    expected.ResetDay = DayValueFromFile(45, kToday);
    EXPECT_EQ(got.setups.Entry(1), expected);
}

TEST(LegacyImport, MissingKeysGiveTheOlderDefaults) {
    const Imported got = Import("1.2", "[CONNECT]\nEnt0=Home,1,0,\n");
    SetupEntry expected = Fresh();
    expected.Title = "Home";
    expected.TotalTime = 10;
    expected.PrimeStart.fill(0);
    expected.PrimeEnd.fill(0);
    expected.PrimeDays = 62;  // a stored 0 meant Monday to Friday
    expected.ResetData = 1;
    expected.ResetDay = DayValueFromFile(1, kToday);
    EXPECT_EQ(got.setups.Entry(0), expected);
}

TEST(LegacyImport, WeekdaySetIsYesOrNoOnlyAtLevelB) {
    const std::tuple<std::string_view, std::string_view, uint32_t> cases[] = {
        {"1.2", "1,0,0,0,0", 62}, {"1.2", "1,1,0,0,0", 127}, {"1.3", "1,5,0,0,0", 127},
        {"1.4", "1,0,0,0,0", 0},  {"1.4", "1,42,0,0,0", 42}, {"1.8", "1,42,0", 42},
    };
    for (const auto& [version, prime, days] : cases) {
        const Imported got = Import(version, "[PRIMETIME]\nEnt0=" + std::string(prime) + "\n");
        EXPECT_EQ(got.setups.Entry(0).PrimeDays, days) << version << " " << prime;
    }
}

TEST(LegacyImport, LevelDAddsTodayTheSessionWarningAndAWindowPerWeekday) {
    const Imported got = Import("1.8",
                                "[CONNECT]\nEnt0=Net,100,50,45,1,prog.exe\n"
                                "[WARNINGS]\nEnt0=1,10,20,30\n"
                                "[PRIMETIME]\nEnt0=1,62,70\n"
                                "[PRIME0]\nSUN=1,2\nMON=3,4\nTUE=5,6\nWED=7,8\nTHU=9,10\n"
                                "SAT=0,0\n");
    const SetupEntry& s = got.setups.Entry(0);
    EXPECT_EQ(s.TotalTime, 1000);
    EXPECT_EQ(s.TodayTime, 500);
    EXPECT_EQ(s.TodayDOY, DayValueFromFile(45, kToday));
    EXPECT_EQ(s.LaunchEnable, 1);
    EXPECT_EQ(s.LaunchProgram, "prog.exe");
    EXPECT_EQ(s.WarnSessData, 300);
    EXPECT_EQ(s.WarnTodayData, 0);
    EXPECT_EQ(s.PrimeDays, 62u);
    EXPECT_EQ(s.PrimeData, 700);
    // FRI is missing and reads as "0,0", like the empty Saturday.
    EXPECT_EQ(s.PrimeStart, (std::array<int32_t, 7>{10, 30, 50, 70, 90, 0, 0}));
    EXPECT_EQ(s.PrimeEnd, (std::array<int32_t, 7>{20, 40, 60, 80, 100, 0, 0}));
}

TEST(LegacyImport, BelowLevelDTodayAndSessionWarningStayFresh) {
    const Imported got = Import("1.4",
                                "[CONNECT]\nEnt0=Net,100,50,45,1,prog.exe\n"
                                "[WARNINGS]\nEnt0=1,10,20,30\n");
    const SetupEntry& s = got.setups.Entry(0);
    EXPECT_EQ(s.TodayTime, 0);
    EXPECT_EQ(s.WarnSessData, 0);
    // The fields after TotalTime are the launch flag and program here.
    EXPECT_EQ(s.LaunchEnable, 5);
    EXPECT_EQ(s.LaunchProgram, ",45,1,prog.exe");
}

TEST(LegacyImport, SoundSwitchesFollowFileNamesOnlyAtLevelC) {
    GeneralSettings settings;
    settings.WavFile = "warn.wav";
    settings.EnabStrtSnd = 1;  // no file, but a switch already on stays on
    settings.EnabStopSnd = 0;
    const std::string file = "[GENERAL]\nEnabWarnSnd=0\nEnabStrtSnd=0\nEnabStopSnd=1\n";
    const Imported c = Import("xxxxx", file, 1, settings);
    EXPECT_EQ(c.settings.EnabWarnSnd, 1);
    EXPECT_EQ(c.settings.EnabStrtSnd, 1);
    EXPECT_EQ(c.settings.EnabStopSnd, 0);
    for (const std::string_view version : {"1.0", "1.2", "1.8"}) {
        const Imported got = Import(version, file, 1, settings);
        EXPECT_EQ(got.settings.EnabWarnSnd, 0) << version;
        EXPECT_EQ(got.settings.EnabStrtSnd, 0) << version;
        EXPECT_EQ(got.settings.EnabStopSnd, 1) << version;
    }
    const Imported missing = Import("1.2", "", 1, settings);
    EXPECT_EQ(missing.settings.EnabStrtSnd, 0);
}

TEST(LegacyImport, ShortAndMalformedValuesReadWhatIsThere) {
    struct Case {
        std::string_view connect;
        std::string_view warnings;
        std::string_view title;
        int32_t total;
        int32_t launchEnable;
        std::string_view launchProgram;
        int32_t warnEnable;
        int32_t warnTotal;
        int32_t warnPrime;
    };
    const Case cases[] = {
        // Without a further comma the last piece is read again.
        {"Home", "1,600", "Home", 0, 'H' - '0', "me", 1, 6000, 6000},
        {"Home,10", "1x600,5", "Home", 100, 1, "", 1, 6000, 50},
        {"", "", "", 0, 0, "", 0, 0, 0},
        {",", "1", "", 0, 0, "", 1, 0, 0},
        {"Home,10,1,", "1,", "Home", 100, 1, "", 1, 0, 0},
        {"Home,10,x,a", "x,-5,+7", "Home", 100, 72, "a", 72, -50, 70},
        {"Home, 12abc,1,ab", "1, 3,9z", "Home", 120, 1, "ab", 1, 30, 90},
        // Positions count characters; a flag above 127 is negative, as its byte was.
        {"Home,10,\xC3\xA9,prog", "\xC3\xA9,6,7", "Home", 100, -0x3D - '0', "prog", -0x3D - '0', 60,
         70},
    };
    for (const Case& c : cases) {
        const Imported got =
            Import("1.2", "[CONNECT]\nEnt0=" + std::string(c.connect) +
                              "\n[WARNINGS]\nEnt0=" + std::string(c.warnings) + "\n");
        const SetupEntry& s = got.setups.Entry(0);
        SCOPED_TRACE(std::string(c.connect) + " / " + std::string(c.warnings));
        EXPECT_EQ(got.setups.Title(0), c.title);
        EXPECT_EQ(s.TotalTime, c.total);
        EXPECT_EQ(s.LaunchEnable, c.launchEnable);
        EXPECT_EQ(s.LaunchProgram, c.launchProgram);
        EXPECT_EQ(s.WarnEnable, c.warnEnable);
        EXPECT_EQ(s.WarnTtlData, c.warnTotal);
        EXPECT_EQ(s.WarnPrimeData, c.warnPrime);
    }
}

TEST(LegacyImport, TitlesAreDecodedAndCutToThirtyCharacters) {
    const Imported got = Import("1.0",
                                "[CONNECT]\nEnt0=Caf\xE9 Net,1\n"
                                "Ent1=\xC3\xA9"
                                "abcdefghijklmnopqrstuvwxyz0123,1\n",
                                2);
    EXPECT_EQ(got.setups.Title(0), "Caf\xC3\xA9 Net");
    EXPECT_EQ(got.setups.Title(1),
              "\xC3\xA9"
              "abcdefghijklmnopqrstuvwxyz012");
    EXPECT_EQ(got.setups.Entry(1).TotalTime, 10);
}

}  // namespace
}  // namespace dialtally
