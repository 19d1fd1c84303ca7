// Session ends and resets written down through the engine: the running totals, the log file
// of each mode and the records that go to it.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

#include "config/setup_sections.h"
#include "tests/log/log_rig.h"

namespace dialtally {
namespace {

using testing::LogRig;

constexpr int32_t Tenths(int hours, int minutes, int seconds) {
    return (hours * 3600 + minutes * 60 + seconds) * 10;
}

const std::string kDashLine = "        " + std::string(66, '-') + "\n";

TEST(SessionLog, ASessionAppendsItsRecordToTheLog) {
    LogRig rig;
    rig.Session(754);
    EXPECT_EQ(rig.Log("DQX10.LOG"),
              kDashLine +
                  "        Session Log 12/22/26 10:12:34 Call #1 Connection 1\n"
                  "        Sess: 00:12:34   Total: 00:12:34   Prime: N/A        Day: 00:12:34\n");
    EXPECT_EQ(rig.recorder.LogPath(), rig.Dir() / "DQX10.LOG");
    EXPECT_TRUE(rig.logReports.empty());
}

TEST(SessionLog, RecordsFollowEachOtherWithLineFeedsOnly) {
    LogRig rig;
    rig.settings.LogRecFmt = 1;
    rig.Session(60);
    rig.RunFor(30);
    rig.Session(61);
    const std::string name = "Connection 1" + std::string(20, ' ');
    EXPECT_EQ(
        rig.Log("DQX10.LOG"),
        "        SESSION 12/22/26 10:01:00  00:01:00  00:01:00 N/A        00:01:00     1 " + name +
            "\n" +
            "        SESSION 12/22/26 10:02:31  00:01:01  00:02:01 N/A        00:02:01     2 " +
            name + "\n");
    EXPECT_EQ(rig.Log("DQX10.LOG").find('\r'), std::string::npos);
}

TEST(SessionLog, RunningTotalsAreSavedBeforeTheRecordIsWritten) {
    LogRig rig;
    std::string savedWhenLogging;
    rig.profile.onQuery = [&] { savedWhenLogging = ReadFile(rig.store.File()); };
    rig.Session(100);
    EXPECT_NE(savedWhenLogging.find("TotalTime=100"), std::string::npos) << savedWhenLogging;
    EXPECT_NE(savedWhenLogging.find("TotalCalls=1"), std::string::npos) << savedWhenLogging;
    EXPECT_TRUE(rig.Exists("DQX10.LOG"));
}

TEST(SessionLog, WithLoggingOffOnlyTheRunningTotalsAreSaved) {
    LogRig rig;
    rig.settings.LogFile = 0;
    rig.Session(100);
    EXPECT_EQ(rig.store.Document().ReadInt("CONNECT1", "TotalTime", -1), 100);
    EXPECT_NE(ReadFile(rig.store.File()).find("TotalTime=100"), std::string::npos);
    rig.engine.ResetTimers(ResetChoice{true, true, true, true, true, true});
    EXPECT_FALSE(rig.Exists("DQX10.LOG"));
    EXPECT_FALSE(rig.Exists("DQXNOPRI.LOG"));
}

TEST(SessionLog, ASessionOfZeroLengthWritesNoRecordButSavesTheTotals) {
    LogRig rig;
    rig.engine.StartStopCommand();
    rig.engine.StartStopCommand();
    EXPECT_FALSE(rig.Exists("DQX10.LOG"));
    EXPECT_EQ(rig.store.Document().ReadInt("CONNECT1", "TotalCalls", -1), 1);
}

TEST(SessionLog, FileNamesOfTheThreeModes) {
    const struct {
        int32_t mode;
        int setup;
        const char* name;
    } cases[] = {
        {0, 0, "DQX10.LOG"},     {0, 2, "DQX10.LOG"},    {1, 0, "DQXNOPRI.LOG"},
        {2, 0, "DQX10_01.LOG"},  {2, 2, "DQX10_03.LOG"}, {5, 2, "DQX10_03.LOG"},
        {-1, 0, "DQX10_01.LOG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", setup " << c.setup);
        LogRig rig(3);
        rig.settings.LogMode = c.mode;
        rig.engine.SetupChanged(c.setup);
        EXPECT_EQ(rig.recorder.LogPath(), rig.Dir() / c.name);
        rig.Session(10);
        EXPECT_TRUE(rig.Exists(c.name));
    }
    EXPECT_EQ(LogRig(32).recorder.MakeLogFileName(2).filename(), "DQX10_01.LOG");
    LogRig last(32);
    last.engine.SetupChanged(31);
    EXPECT_EQ(last.recorder.MakeLogFileName(2).filename(), "DQX10_32.LOG");
}

TEST(SessionLog, ThePerSetupLogFollowsTheSetupList) {
    LogRig rig(3);
    rig.settings.LogMode = 2;
    rig.settings.LogRecFmt = 2;
    rig.settings.LogOpt = 4;
    rig.engine.SetupChanged(1);
    rig.Session(10);
    rig.engine.SetupChanged(2);
    rig.Session(10);
    EXPECT_EQ(rig.Log("DQX10_02.LOG"), "0Connection 2" + std::string(20, ' ') + "\n");
    EXPECT_EQ(rig.Log("DQX10_03.LOG"), "0Connection 3" + std::string(20, ' ') + "\n");
    EXPECT_FALSE(rig.Exists("DQX10_01.LOG"));
}

// Prime time on every day from 10:30 to midnight.
void PrimeFromHalfPastTen(SetupEntry& setup) {
    setup.PrimeEnable = 1;
    setup.PrimeDays = 0x7F;
    setup.PrimeStart.fill(Tenths(10, 30, 0));
    setup.PrimeEnd.fill(kTenthsPerDay);
}

TEST(SessionLog, ASessionThatEndsInPrimeTimeGoesToThePrimeLogWhole) {
    LogRig rig;
    rig.settings.LogMode = 1;
    rig.settings.LogRecFmt = 2;
    rig.settings.LogOpt = 8 + 32;
    PrimeFromHalfPastTen(rig.Setup());
    rig.recorder.RemakeLogPath();
    EXPECT_EQ(rig.recorder.LogPath().filename(), "DQXNOPRI.LOG");
    rig.Session(40 * 60);
    EXPECT_FALSE(rig.Exists("DQXNOPRI.LOG"));
    const std::string record = rig.Log("DQXPRIME.LOG");
    ASSERT_EQ(record.size(), 16U) << record;
    EXPECT_EQ(record.substr(0, 8), "00004000");  // the whole session of 40 minutes
    EXPECT_EQ(rig.recorder.LogPath().filename(), "DQXPRIME.LOG");
}

TEST(SessionLog, EachRecordOfModeOneGoesToTheFileOfItsMoment) {
    LogRig rig;
    rig.settings.LogMode = 1;
    rig.settings.LogRecFmt = 2;
    rig.settings.LogOpt = 2;
    PrimeFromHalfPastTen(rig.Setup());
    rig.Setup().PrimeEnd.fill(Tenths(11, 0, 0));
    rig.Session(10 * 60);  // 10:00 to 10:10
    rig.RunFor(25 * 60);
    rig.Session(20 * 60);  // 10:35 to 10:55
    rig.Session(10 * 60);  // 10:55 to 11:05
    EXPECT_EQ(rig.Log("DQXNOPRI.LOG"), "0101000\n0110500\n");
    EXPECT_EQ(rig.Log("DQXPRIME.LOG"), "0105500\n");
}

TEST(SessionLog, ModeOneWithoutPrimeTimeWritesEverythingToTheNonPrimeLog) {
    LogRig rig;
    rig.settings.LogMode = 1;
    PrimeFromHalfPastTen(rig.Setup());
    rig.Setup().PrimeEnable = 0;
    rig.RunFor(3600);
    rig.Session(60);
    rig.engine.ResetTimers(ResetChoice{true, false, false, false, false, false});
    EXPECT_FALSE(rig.Exists("DQXPRIME.LOG"));
    const std::string log = rig.Log("DQXNOPRI.LOG");
    EXPECT_NE(log.find("Session Log"), std::string::npos);
    EXPECT_NE(log.find("Timers Reset"), std::string::npos);
}

TEST(SessionLog, AResetRecordCarriesTheValuesFromBeforeTheReset) {
    LogRig rig;
    rig.settings.LogRecFmt = 2;
    rig.settings.LogOpt = 2 + 8 + 16 + 32 + 64 + 128;
    rig.Setup().PrimeData = Tenths(0, 5, 0);
    rig.Setup().TotalReset = Tenths(1, 0, 0);
    rig.Setup().CallsReset = 7;
    rig.Session(75);
    rig.RunFor(10);
    rig.engine.ResetTimers(ResetChoice{true, true, true, true, true, true});
    // A positive CallsReset makes the call count one of calls left.
    const std::string values =
        "0000115"
        "0000115"
        "0000500"
        "000115"
        "   -1";
    EXPECT_EQ(rig.Log("DQX10.LOG"),
              "0"
              "100115" +
                  values + "\n" +
                  "1"
                  "100125" +
                  values + "\n");
    EXPECT_EQ(rig.Setup().TotalTime, Tenths(1, 0, 0));
    EXPECT_EQ(rig.Setup().TotalCalls, 7);
}

TEST(SessionLog, AScheduledResetWritesTheSessionAndThenTheReset) {
    LogRig rig;
    rig.settings.LogRecFmt = 2;
    rig.settings.LogOpt = 8 + 16;
    rig.Setup().ResetMode = 1;             // daily
    rig.Setup().ResetData = 10 * 60 + 30;  // the minute of the day: 10:30
    rig.Setup().ResetDay = rig.Setup().TodayDOY - 1;
    rig.engine.StartStopCommand();
    rig.RunFor(45 * 60);
    rig.engine.StartStopCommand();
    const std::string log = rig.Log("DQX10.LOG");
    ASSERT_EQ(log.size(), 48U) << log;
    EXPECT_EQ(log[0], '0');
    EXPECT_EQ(log[16], '1');
    // The reset record shows the counters as the session record left them.
    EXPECT_EQ(log.substr(1, 14), log.substr(17, 14));
    // The reset falls on the tick that passes 10:30, which books the session up to the tick
    // before it; the session goes on, and the total starts again from its reset value.
    EXPECT_EQ(log.substr(1, 7), "0002959");
    EXPECT_EQ(log.substr(32), "000045000001501\n");
}

TEST(SessionLog, TheNameIsTheTitleLastWrittenToTheConfigurationFile) {
    LogRig rig(2);
    rig.settings.LogRecFmt = 1;
    rig.settings.LogOpt = 4;
    rig.store.Document().WriteText("CONNECT1", "Title", "My Provider");
    rig.store.Document().WriteText("CONNECT2", "Title", "");
    rig.setups.Entry(0).Title = "Renamed in the Edit sheet";
    rig.Session(10);
    rig.engine.SetupChanged(1);
    rig.Session(10);
    EXPECT_EQ(rig.Log("DQX10.LOG"), "        SESSION  My Provider" + std::string(21, ' ') + "\n" +
                                        "        SESSION  Connection 2" + std::string(20, ' ') +
                                        "\n");
}

TEST(SessionLog, TheTitleIsReadAsAtMostSixtyThreeCharacters) {
    LogRig rig;
    const std::string title = std::string(60, 'x') + "äöüß";
    rig.store.Document().WriteText("CONNECT1", "Title", title);
    EXPECT_EQ(rig.recorder.SetupName(0), std::string(60, 'x') + "äöü");
}

TEST(SessionLog, AnUnwritableLogDropsTheRecordAndTellsTheUserOnce) {
    LogRig rig;
    std::filesystem::create_directory(rig.Dir() / "DQX10.LOG");
    rig.Session(10);
    rig.Session(10);
    EXPECT_EQ(rig.logReports.size(), 1U);
    EXPECT_NE(rig.logReports.front().find("DQX10.LOG"), std::string::npos);
    EXPECT_NE(rig.logReports.front().find("running totals were saved"), std::string::npos);
    // The totals of both sessions are saved all the same.
    EXPECT_EQ(rig.store.Document().ReadInt("CONNECT1", "TotalTime", -1), 20);
    EXPECT_TRUE(rig.configReports.empty());
}

TEST(SessionLog, AFullDiskDropsTheRecordWithoutHarm) {
    LogRig rig;
    std::filesystem::create_symlink("/dev/full", rig.Dir() / "DQX10.LOG");
    rig.Session(10);
    EXPECT_EQ(rig.logReports.size(), 1U);
    EXPECT_NE(rig.logReports.front().find("No space left"), std::string::npos)
        << rig.logReports.front();
    EXPECT_EQ(rig.store.Document().ReadInt("CONNECT1", "TotalTime", -1), 10);
}

TEST(SessionLog, ALogInAMissingDirectoryIsDroppedToo) {
    LogRig rig;
    std::filesystem::remove_all(rig.Dir());
    rig.settings.LogFile = 1;
    rig.Session(10);
    // Said once; the running session's checkpoint, which could not be kept either, says so
    // on its own.
    const auto aboutTheLog =
        std::find_if(rig.logReports.begin(), rig.logReports.end(), [](const std::string& report) {
            return report.find("The session log could not be written") != std::string::npos;
        });
    ASSERT_NE(aboutTheLog, rig.logReports.end());
    // Nor could the totals, and the message does not pretend otherwise.
    EXPECT_NE(aboutTheLog->find("could not be saved either"), std::string::npos);
    EXPECT_EQ(rig.logReports.size(), 2U);
}

TEST(SessionLog, ANewLogFileIsPrivateToTheUser) {
    LogRig rig;
    rig.Session(10);
    struct stat info {};
    ASSERT_EQ(::stat((rig.Dir() / "DQX10.LOG").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST(SessionLog, ASessionOnThePlaceholderIsLoggedButNotStored) {
    LogRig rig;
    rig.settings.LogRecFmt = 1;
    rig.settings.LogOpt = 4;
    rig.engine.SetupChanged(1);
    rig.Session(10);
    EXPECT_EQ(rig.Log("DQX10.LOG"), "        SESSION  [New Entry]" + std::string(21, ' ') + "\n");
    EXPECT_FALSE(rig.store.Document().HasSection("CONNECT2"));
}

TEST(SessionLog, TheLogDirectoryIsMadeAbsolute) {
    LogRig rig;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(rig.Dir());
    testing::FakeProfile profile;
    SessionLogRecorder relative(rig.account, rig.setups, rig.settings, rig.store, rig.time, profile,
                                ".", {}, rig.traffic);
    std::filesystem::current_path(before);
    EXPECT_EQ(relative.MakeLogFileName(0),
              std::filesystem::absolute(rig.Dir()) / "." / "DQX10.LOG");
}

}  // namespace
}  // namespace dialtally
