#include "config/setup_sections.h"

#include <gtest/gtest.h>

#include "core/duration.h"

namespace dialtally {
namespace {

LocalTime Day(int year, int yday) {
    LocalTime t;
    t.year = year - 1900;
    t.yday = yday;
    return t;
}

SetupTable ReadOne(std::string_view section, const LocalTime& today = Day(2026, 355)) {
    SetupTable table;
    table.CreateEntry(0, "");
    ReadSetupSection(ProfileDocument::Parse(section), table, 0, today);
    return table;
}

TEST(SetupSections, ScaleSecondsToTenthsAndBack) {
    SetupTable table = ReadOne(
        "[CONNECT1]\nTitle=Home\nTotalTime=3600\nTotalReset=-600\nResetMode=1\nResetData=39\n"
        "CDelaySecs=70000\nPrimeDays=62 days\nPrimeMONEnd=64800\n");
    const SetupEntry& s = table.Entry(0);
    EXPECT_EQ(table.Title(0), "Home");
    EXPECT_EQ(s.TotalTime, 36000);
    EXPECT_EQ(s.TotalReset, -6000);
    EXPECT_EQ(s.ResetData, 390);  // 06:30
    EXPECT_EQ(s.CDelaySecs, static_cast<int16_t>(70000 & 0xFFFF));
    EXPECT_EQ(s.PrimeDays, 62U);
    EXPECT_EQ(s.PrimeEnd[1], 648000);
    EXPECT_EQ(s.PrimeEnd[0], 0);  // a missing end is not the fresh record's midnight

    table.Entry(0).TotalTime = 12345;
    table.Entry(0).TodayTime = -12345;
    ProfileDocument doc;
    WriteSetupSection(doc, table, 0);
    EXPECT_EQ(doc.Value("CONNECT1", "TotalTime"), "1234");
    EXPECT_EQ(doc.Value("CONNECT1", "TodayTime"), "-1234");
    EXPECT_EQ(doc.Value("CONNECT1", "TotalReset"), "-600");
    EXPECT_EQ(doc.Value("CONNECT1", "PrimeDays"), "62");
}

TEST(SetupSections, DailyResetKeepsItsExactMinute) {
    SetupTable table = ReadOne("[CONNECT1]\nResetMode=1\n");
    table.Entry(0).ResetData = 395;  // 06:35
    ProfileDocument doc;
    WriteSetupSection(doc, table, 0);
    EXPECT_EQ(doc.Value("CONNECT1", "ResetData"), "39");
    EXPECT_NE(doc.Serialize().find("\nResetMode=1\nResetData=39\nResetMinute=395\nResetDay=0\n"),
              std::string::npos);
    SetupTable back;
    back.CreateEntry(0, "");
    ReadSetupSection(doc, back, 0, Day(2026, 1));
    EXPECT_EQ(back.Entry(0).ResetData, 395);

    // Another program changed ResetData and left the exact minute behind: ResetData wins.
    doc.WriteInt("CONNECT1", "ResetData", 40);
    ReadSetupSection(doc, back, 0, Day(2026, 1));
    EXPECT_EQ(back.Entry(0).ResetData, 400);
}

TEST(SetupSections, OtherScheduleDataIsStoredAsItIs) {
    EXPECT_EQ(ReadOne("[CONNECT1]\nResetMode=2\nResetData=3\n").Entry(0).ResetData, 3);
    EXPECT_EQ(ReadOne("[CONNECT1]\nResetMode=3\nResetData=31\n").Entry(0).ResetData, 31);
}

TEST(SetupSections, DayValuesBelow400AreDaysOfTheYear) {
    const struct {
        int32_t stored;
        LocalTime today;
        int32_t dayNumber;
    } cases[] = {
        {10, Day(2026, 200), DayNumber(127, 10)},  // January 11 of next year
        {100, Day(1997, 5), DayNumber(97, 100)},
        {365, Day(2026, 300), DayNumber(127, 365)},
        {31, Day(2026, 300), DayNumber(126, 31)},
        {400, Day(2026, 1), 400},
        {12345, Day(2026, 1), 12345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string n = std::to_string(c.stored);
        const SetupTable t =
            ReadOne("[CONNECT1]\nTodayDOY=" + n + "\nResetDay=" + n + "\n", c.today);
        EXPECT_EQ(t.Entry(0).TodayDOY, c.dayNumber);
        EXPECT_EQ(t.Entry(0).ResetDay, c.dayNumber);
    }
}

TEST(SetupSections, AMissingSectionGivesTheDefaults) {
    const SetupTable table = ReadOne("[GENERAL]\nMode=1\n");
    const SetupEntry& s = table.Entry(0);
    EXPECT_EQ(table.Title(0), "");
    EXPECT_EQ(s.LaunchNormPgm, 1);
    EXPECT_EQ(s.CDelaySecs, 5);
    EXPECT_EQ(s.TotalTime, 0);
    EXPECT_EQ(s.PrimeEnd[3], 0);
}

TEST(SetupSections, TitleAndPathsAreCutToTheirLimits) {
    const std::string longTitle(40, 'T');
    const std::string longPath(300, 'p');
    const SetupTable table =
        ReadOne("[CONNECT1]\nTitle=" + longTitle + "\nLaunchProgram=" + longPath + "\n");
    EXPECT_EQ(table.Title(0), std::string(31, 'T'));
    EXPECT_EQ(table.Entry(0).LaunchProgram, std::string(254, 'p'));
}

TEST(SetupSections, RunningTotalsTouchOnlyTheirFourKeys) {
    ProfileDocument doc =
        ProfileDocument::Parse("[CONNECT2]\nTitle=Work\nTotalTime=1\nRoundupSec=60\n");
    SetupEntry setup;
    setup.TotalTime = 6005;
    setup.TodayTime = 50;
    setup.PrimeData = 9;
    setup.TotalCalls = -3;
    setup.RoundupSec = 30;
    WriteRunningTotals(doc, setup, 1);
    EXPECT_EQ(doc.Serialize(),
              "[CONNECT2]\nTitle=Work\nTotalTime=600\nRoundupSec=60\nTodayTime=5\nPrimeData=0\n"
              "TotalCalls=-3\n");
}

TEST(SetupSections, EveryKeyReadsBackWhatItWrote) {
    SetupTable table;
    SetupEntry& s = table.CreateEntry(0, "Work ISP");
    int32_t next = 1;
    const auto tenths = [&next] { return 10 * next++; };  // whole seconds survive the file
    for (int32_t* time : {&s.TotalTime, &s.WarnTtlData, &s.PrimeData, &s.WarnPrimeData,
                          &s.WarnSessData, &s.TodayTime, &s.WarnTodayData, &s.TotalReset,
                          &s.PrimeReset, &s.TodayReset, &s.SessReset}) {
        *time = tenths();
    }
    for (size_t day = 0; day < kDaysPerWeek; ++day) {
        s.PrimeStart[day] = tenths();
        s.PrimeEnd[day] = -tenths();
    }
    for (int32_t* number : {&s.TodayDOY, &s.ResetDay}) {
        *number = 20000 + next++;
    }
    for (int32_t* number :
         {&s.PrimeEnable, &s.WarnEnable, &s.LaunchEnable, &s.AutoDial, &s.CDelay, &s.ResetData}) {
        *number = next++;
    }
    s.ResetMode = 1;
    s.LaunchNormPgm = 0;
    s.PrimeDays = 0x5A;
    for (int16_t* count :
         {&s.CDelaySecs, &s.TotalCalls, &s.CallsReset, &s.RoundupSec, &s.CallsToday, &s.CTReset}) {
        *count = static_cast<int16_t>(-next++);
    }
    s.LaunchProgram = "/usr/bin/xterm -e mutt";
    s.BatchFile = "/home/ann/night.cba";
    table.SetDialCredentials(0, {"ann", "\x81scrambled"});
    ProfileDocument doc;
    WriteSetupSection(doc, table, 0);

    SetupTable back;
    back.CreateEntry(0, "");
    ReadSetupSection(doc, back, 0, Day(2026, 1));
    EXPECT_EQ(back.Entry(0), s);
    EXPECT_EQ(back.Credentials(0).Username, "ann");
    EXPECT_EQ(back.Credentials(0).Password, "\x81scrambled");
}

TEST(SetupSections, ASessionEndAddsTodaysDayAndCallsToTheRunningTotals) {
    ProfileDocument doc;
    SetupEntry setup;
    setup.TotalTime = 100;
    setup.TodayDOY = 20445;
    setup.CallsToday = 3;
    setup.Title = "Not written";
    WriteSessionEndTotals(doc, setup, 2);
    EXPECT_EQ(doc.Serialize(),
              "[CONNECT3]\nTotalTime=10\nTodayTime=0\nPrimeData=0\nTotalCalls=0\nTodayDOY=20445\n"
              "CallsToday=3\n");
}

TEST(SetupSections, TheDialCredentialsAloneAreWrittenAsStored) {
    ProfileDocument doc = ProfileDocument::Parse("[CONNECT1]\nTitle=Home\nPassword=old\n");
    WriteDialCredentials(doc, DialCredentials{"user", "\xFF\x01"}, 0);
    EXPECT_EQ(doc.Serialize(), "[CONNECT1]\nTitle=Home\nPassword=\xFF\x01\nUsername=user\n");
}

}  // namespace
}  // namespace dialtally
