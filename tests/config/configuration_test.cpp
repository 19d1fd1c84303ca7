#include "config/configuration.h"

#include <gtest/gtest.h>

#include "config/config_store.h"
#include "config/lock_password.h"
#include "config/setup_sections.h"
#include "tests/support/temp_dir.h"
#include "tests/support/titled_setup.h"

namespace dialtally {
namespace {

const LocalTime kToday{126, 11, 22, 355, 2, 10, 0, 0};

struct Loaded {
    GeneralSettings settings;
    SetupTable setups;
};

Loaded Load(std::string_view file, bool commandLineNamesSetup = false) {
    Loaded loaded;
    LoadConfiguration(ProfileDocument::Parse(file), kToday, commandLineNamesSetup, loaded.settings,
                      loaded.setups);
    return loaded;
}

std::string FullSave(const Loaded& loaded, std::string_view before = "",
                     std::optional<WindowRect> position = std::nullopt) {
    ProfileDocument doc = ProfileDocument::Parse(before);
    WriteConfiguration(doc, loaded.settings, loaded.setups,
                       {loaded.setups.RealCount(), loaded.setups.CurrentSetup(), position}, true);
    return doc.Serialize();
}

TEST(Configuration, NoFileGivesTheDefaultsAndOneSetup) {
    const Loaded loaded = Load("");
    ASSERT_EQ(loaded.setups.Size(), 2);
    EXPECT_EQ(loaded.setups.Title(0), "Connection 1");
    EXPECT_TRUE(loaded.setups.IsPlaceholder(1));
    EXPECT_EQ(loaded.settings.Mode, 1);
    EXPECT_EQ(loaded.settings.LogOpt, 255U);
    EXPECT_EQ(loaded.settings.WinPos, "141,159,357,162");
}

TEST(Configuration, FirstFullSaveWritesTheKeysInTheirOrder) {
    Loaded loaded = Load("");
    loaded.setups.Entry(0).TotalTime = 36000;
    EXPECT_EQ(FullSave(loaded, "", WindowRect{10, 20, 357, 162}),
              "[GENERAL]\nAppLaunch=1\nNumEntries=1\nLast=0\nPort=1\nMode=1\nReset=1\n"
              "Minimized=1\nCDExit=1\nCmdLineMin=1\nCmdLineExit=1\nShowSummary=1\nIconMode=1\n"
              "DisplayMode=1\nSessMode=0\nVersion=3.0\nWavFile=\nEnabWarnSnd=0\nStartSound=\n"
              "EnabStrtSnd=0\nEndSound=\nEnabStopSnd=0\nSaveWinPos=1\nStayOnTop=1\nFDOnTop=1\n"
              "FloatIcon=0\nLogFile=1\nLogRecFmt=0\nLogMode=0\nLogOpt=255\nMinOnStart=0\n"
              "AllDaysSame=1\nFDTitle=1\nStartOnLaunch=1\nWarnInt=1\nGrabber=0\nGrabName=\n"
              "GrabCarrier=1\nWinPos=10,20,357,162\nExitPrompt=0\nP1=0\nP2=0\nP3=\n\n"
              "[FONTS]\nFDitalic=0\nFDweight=400\nFDheight=-13\nFDwidth=0\nFDface=MS Sans Serif\n\n"
              "[CONNECT1]\nTotalTime=3600\nTodayTime=0\nPrimeData=0\nTotalCalls=0\n"
              "Title=Connection 1\nTodayDOY=0\nLaunchEnable=0\nLaunchNormPgm=1\nLaunchProgram=\n"
              "BatchFile=\nAutoDial=0\nResetMode=0\nResetData=0\nResetDay=0\nWarnEnable=0\n"
              "WarnTtlData=0\nWarnPrimeData=0\nWarnSessData=0\nWarnTodayData=0\nPrimeEnable=0\n"
              "PrimeDays=0\nPrimeSUNStart=0\nPrimeSUNEnd=86400\nPrimeMONStart=0\n"
              "PrimeMONEnd=86400\nPrimeTUEStart=0\nPrimeTUEEnd=86400\nPrimeWEDStart=0\n"
              "PrimeWEDEnd=86400\nPrimeTHUStart=0\nPrimeTHUEnd=86400\nPrimeFRIStart=0\n"
              "PrimeFRIEnd=86400\nPrimeSATStart=0\nPrimeSATEnd=86400\nTotalReset=0\n"
              "PrimeReset=0\nTodayReset=0\nSessReset=0\nCDelay=0\nCDelaySecs=0\nCallsReset=0\n"
              "CallsToday=0\nCTReset=0\nRoundupSec=0\nUsername=\nPassword=\n\n"
              "[LINUX]\nScrambleKey=DIALTLY\nScrambleMask=59\n"
              "SerialStatusTable=/proc/tty/driver/serial\nRemoteAccess=pppd\n"
              "PppdPath=/usr/sbin/pppd\nPppdPeers=/etc/ppp/peers\n"
              "SimulatedModem=connect 3 28800\n");
}

TEST(Configuration, SaveKeepsWhatItDoesNotOwn) {
    const std::string before =
        "; my meter\r\n[GENERAL]\r\nVersion=3.0\r\nNumEntries=1\r\nCarrierMode=5\r\n"
        "WinPos=1,2,3,4\r\n[CostGen]\r\nRate=0.05\r\n[CONNECT1]\r\nTitle=ISP\r\n"
        "[CONNECT7]\r\nTitle=Stale\r\n";
    Loaded loaded = Load(before);
    loaded.settings.LogOpt = 4294967295U;
    const std::string after = FullSave(loaded, before);
    const ProfileDocument doc = ProfileDocument::Parse(after);
    EXPECT_TRUE(after.starts_with("; my meter\r\n[GENERAL]\r\nVersion=3.0\r\n"));
    EXPECT_EQ(doc.Value("GENERAL", "CarrierMode"), "5");
    EXPECT_EQ(doc.Value("GENERAL", "WinPos"), "1,2,3,4");  // minimized: not written
    EXPECT_EQ(doc.Value("GENERAL", "LogOpt"), "4294967295");
    EXPECT_EQ(doc.Value("CostGen", "Rate"), "0.05");
    EXPECT_EQ(doc.Value("CONNECT7", "Title"), "Stale");
    EXPECT_FALSE(doc.HasSection("CONNECT2"));
    EXPECT_EQ(after.find('\n'), after.find("\r\n") + 1);  // the file's own line ends
}

TEST(Configuration, ThirtyTwoSetupsSurviveASaveAndARead) {
    Loaded loaded = Load("");
    for (int i = 1; i < SetupTable::kMaxEntries; ++i) {
        loaded.setups.AddSetup(testing::TitledSetup("Setup " + std::to_string(i + 1)));
    }
    ASSERT_EQ(loaded.setups.RealCount(), 32);
    ASSERT_FALSE(loaded.setups.HasPlaceholder());
    for (int i = 0; i < 32; ++i) {
        SetupEntry& s = loaded.setups.Entry(i);
        s.TotalTime = i * 36010;
        s.PrimeDays = static_cast<uint32_t>(i);
        s.PrimeStart[static_cast<size_t>(i % 7)] = i * 600;
        s.PrimeEnd.fill(480000 + i * 10);
        s.ResetMode = i % 4;
        s.ResetData = s.ResetMode == 1 ? i * 10 : i;
        s.ResetDay = 12000 + i;
        s.TodayDOY = 12100 + i;
        s.TotalCalls = static_cast<int16_t>(-i);
        s.RoundupSec = static_cast<int16_t>(i * 30);
        s.LaunchProgram = "/usr/bin/prog " + std::to_string(i);
        s.WarnSessData = -i * 600;
    }
    loaded.setups.SetCurrentSetup(17);
    const std::string saved = FullSave(loaded);
    const Loaded back = Load(saved);
    EXPECT_EQ(back.setups.RealCount(), 32);
    EXPECT_FALSE(back.setups.HasPlaceholder());
    EXPECT_EQ(back.setups.CurrentSetup(), 17);
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.setups.Title(i), loaded.setups.Title(i));
        EXPECT_EQ(back.setups.Entry(i), loaded.setups.Entry(i));
    }
    EXPECT_EQ(FullSave(back, saved), saved);
}

TEST(Configuration, ThePlaceholderIsNeverSavedAndNumEntriesCountsRealSetups) {
    Loaded loaded = Load("");
    loaded.setups.AddSetup(testing::TitledSetup("Two"));
    loaded.setups.AddSetup(testing::TitledSetup("Three"));
    const ProfileDocument doc = ProfileDocument::Parse(FullSave(loaded));
    EXPECT_EQ(doc.Value("GENERAL", "NumEntries"), "3");
    EXPECT_TRUE(doc.HasSection("CONNECT3"));
    EXPECT_FALSE(doc.HasSection("CONNECT4"));
}

TEST(Configuration, CommandLineSetupLeavesLastUnread) {
    const std::string file = "[GENERAL]\nVersion=3.0\nNumEntries=3\nLast=2\n";
    EXPECT_EQ(Load(file).setups.CurrentSetup(), 2);
    EXPECT_EQ(Load(file, true).setups.CurrentSetup(), 0);
    EXPECT_EQ(Load("[GENERAL]\nVersion=3.0\nNumEntries=3\nLast=9\n").setups.CurrentSetup(), 0);
    EXPECT_EQ(Load("[GENERAL]\nVersion=3.0\nNumEntries=40\n").setups.RealCount(), 32);
}

TEST(Configuration, CredentialsMoveWithTheirSetup) {
    Loaded loaded = Load(
        "[GENERAL]\nVersion=3.0\nNumEntries=3\n[CONNECT1]\nTitle=A\nUsername=alice\n"
        "[CONNECT2]\nTitle=B\nUsername=bob\n[CONNECT3]\nTitle=C\nUsername=carol\nPassword="
        "\xc1\xff\n");
    loaded.setups.DeleteSetup(1);
    const ProfileDocument doc = ProfileDocument::Parse(FullSave(loaded));
    EXPECT_EQ(doc.Value("CONNECT2", "Title"), "C");
    EXPECT_EQ(doc.Value("CONNECT2", "Username"), "carol");
    EXPECT_EQ(doc.RawValue("CONNECT2", "Password"), "\xc1\xff");
}

TEST(Configuration, LockPasswordIsKeptAsAHash) {
    // An older file's scrambled password is checked as it was and saved as a hash.
    const Scrambler scrambler("DIALTLY", 0x3B);
    const std::string older =
        "[GENERAL]\nVersion=3.0\nP1=1\nP3=" + scrambler.Scramble("Secret") + "\n";
    Loaded loaded = Load(older);
    EXPECT_TRUE(LockPassword::IsHash(loaded.settings.P3));
    EXPECT_TRUE(LockPassword::Matches(loaded.settings.P3, "Secret"));
    EXPECT_FALSE(LockPassword::Matches(loaded.settings.P3, "secret"));
    const std::string saved = FullSave(loaded, older);
    EXPECT_EQ(saved.find("Secret"), std::string::npos);
    EXPECT_TRUE(LockPassword::Matches(Load(saved).settings.P3, "Secret"));
    EXPECT_EQ(Load("[GENERAL]\nP3=\n").settings.P3, "");
}

TEST(ConfigStore, AFailedSaveKeepsTheOldFileAndIsReportedOnce) {
    TempDir dir;
    const auto file = dir.path() / "dialtally.INI";
    WriteFile(file, "[GENERAL]\nMode=0\n");
    std::vector<std::string> reports;
    ConfigStore store(file, [&](const std::string& message) { reports.push_back(message); });
    EXPECT_EQ(store.Document().ReadInt("GENERAL", "Mode", 1), 0);
    store.Document().WriteInt("GENERAL", "Mode", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(file), "[GENERAL]\nMode=1\n");

    // A regular file where the directory should be makes every save fail.
    WriteFile(dir.path() / "not-a-dir", "");
    const auto blocked = dir.path() / "not-a-dir" / "dialtally.INI";
    ConfigStore failing(blocked, [&](const std::string& message) { reports.push_back(message); });
    failing.Document().WriteInt("GENERAL", "Mode", 1);
    EXPECT_FALSE(failing.Save());
    EXPECT_FALSE(failing.Save());
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("could not be saved"), std::string::npos);
    EXPECT_NE(reports[0].find(blocked.string()), std::string::npos);
    EXPECT_EQ(ReadFile(dir.path() / "not-a-dir"), "");
}

TEST(ConfigStore, AFileThatCannotBeReadIsNeverSavedOver) {
    TempDir dir;
    // A directory cannot be read as a file; the store must not take it for an empty one.
    const auto file = dir.path() / "dialtally.INI";
    std::filesystem::create_directory(file);
    std::vector<std::string> reports;
    ConfigStore store(file, [&](const std::string& message) { reports.push_back(message); });
    store.Document().WriteInt("GENERAL", "Mode", 1);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("Cannot read"), std::string::npos);
}

TEST(ConfigStore, SavesThroughALinkToTheFileItNames) {
    TempDir dir;
    WriteFile(dir.path() / "real.INI", "[GENERAL]\nMode=0\n");
    std::filesystem::create_symlink("real.INI", dir.path() / "dialtally.INI");
    ConfigStore store(dir.path() / "dialtally.INI", [](const std::string&) {});
    store.Document().WriteInt("GENERAL", "Mode", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "dialtally.INI"));
    EXPECT_EQ(ReadFile(dir.path() / "real.INI"), "[GENERAL]\nMode=1\n");
}

}  // namespace
}  // namespace dialtally
