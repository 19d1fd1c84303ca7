// What the start does with the session that a crash cut short, and with what it could not read:
// the session booked and logged once however the recovery itself is cut short, and the
// problems found told once the window is open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

namespace fs = std::filesystem;

class RecoveredSessionTest : public ::testing::Test, protected testing::ProgramRig {
  protected:
    // A session of 90 s that ends without a word, as under kill -9: its checkpoint is of
    // 61.7 s.
    void Crash() {
        WriteConfig("[GENERAL]\nNumEntries=1\n[CONNECT1]\nTitle=ISP\n");
        auto app = Start();
        Click(*app, main_dialog::kStartStop);
        RunFor(90);
    }
    // A start that books what it finds, and ends without a word as well.
    void StartAndCrash() {
        auto app = Start();
        QCoreApplication::processEvents();
    }
    fs::path Checkpoint() const { return Home() / "dialtally.INI.SESSION"; }
    size_t LogRecords() const {
        std::ifstream in(Home() / "DQX10.LOG");
        const std::string log{std::istreambuf_iterator<char>(in), {}};
        size_t records = 0;
        for (size_t at = log.find("Call #"); at != std::string::npos;
             at = log.find("Call #", at + 1)) {
            ++records;
        }
        return records;
    }
    void ExpectBookedOnce() {
        const std::string config = ConfigFile();
        EXPECT_NE(config.find("TotalCalls=1\n"), std::string::npos) << config;
        EXPECT_NE(config.find("TotalTime=61\n"), std::string::npos) << config;
        EXPECT_EQ(LogRecords(), 1U);
        EXPECT_FALSE(fs::exists(Checkpoint()));
    }
};

// Taken back after a whole recovery, the files stand as a kill at that step would leave them.
TEST_F(RecoveredSessionTest, AStartKilledAtAnyStepOfTheRecoveryLeavesItToBeFinishedOnce) {
    const struct {
        const char* name;
        bool configBack, checkpointBack;
    } steps[] = {
        {"after the log record", true, true},
        {"after the totals", false, true},
        {"after the checkpoint's removal", false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        fs::remove(Home() / "DQX10.LOG");
        Crash();
        DateCheckpointOnTheFakeClock();
        const fs::path saved = Home() / "saved";
        fs::create_directory(saved);
        fs::copy_file(Home() / "dialtally.INI", saved / "config",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(Checkpoint(), saved / "checkpoint", fs::copy_options::overwrite_existing);

        StartAndCrash();
        ASSERT_EQ(LogRecords(), 1U);
        if (step.configBack) {
            fs::copy_file(saved / "config", Home() / "dialtally.INI",
                          fs::copy_options::overwrite_existing);
        }
        if (step.checkpointBack) {
            fs::copy_file(saved / "checkpoint", Checkpoint(), fs::copy_options::overwrite_existing);
        }
        StartAndCrash();
        ExpectBookedOnce();
    }
}

// A configuration file that is read at the first start after the crash but cannot be saved
// over (between its read and the recovery's save it gives way to a directory, which no save
// replaces), and can be at the second.
TEST_F(RecoveredSessionTest, TotalsThatCouldNotBeSavedAreBookedLaterWithoutASecondRecord) {
    Crash();
    const fs::path config = Home() / "dialtally.INI";
    const fs::path aside = Home() / "aside.INI";
    const auto makeService = services_.remoteAccess;
    services_.remoteAccess = [&](const GeneralSettings& settings) {
        fs::rename(config, aside);
        fs::create_directory(config);
        return makeService(settings);
    };
    boxes_.captions.clear();
    StartAndCrash();
    EXPECT_EQ(boxes_.captions,
              (std::vector<std::string>{"CONFIGURATION NOT SAVED", "SESSION RECOVERED"}));
    EXPECT_EQ(LogRecords(), 1U);
    ASSERT_TRUE(fs::exists(Checkpoint()));

    services_.remoteAccess = makeService;
    fs::remove(config);
    fs::rename(aside, config);
    StartAndCrash();
    ExpectBookedOnce();
}

// A session that ends while its totals cannot be saved: the next start books it whole, as it
// ended, and does not log it a second time.
TEST_F(RecoveredSessionTest, ASessionEndWhoseTotalsCouldNotBeSavedIsBookedWholeAndLoggedOnce) {
    WriteConfig("[GENERAL]\nNumEntries=1\nShowSummary=0\n[CONNECT1]\nTitle=ISP\n");
    const fs::path config = Home() / "dialtally.INI";
    const fs::path aside = Home() / "aside.INI";
    {
        auto app = Start();
        Click(*app, main_dialog::kStartStop);
        RunFor(90);
        fs::rename(config, aside);
        fs::create_directory(config);
        Click(*app, main_dialog::kStartStop);
        QCoreApplication::processEvents();
    }  // and gone without its full save
    EXPECT_EQ(LogRecords(), 1U);

    fs::remove(config);
    fs::rename(aside, config);
    StartAndCrash();
    const std::string booked = ConfigFile();
    EXPECT_NE(booked.find("TotalCalls=1\n"), std::string::npos) << booked;
    EXPECT_NE(booked.find("TotalTime=90\n"), std::string::npos) << booked;
    EXPECT_EQ(LogRecords(), 1U);
    EXPECT_FALSE(fs::exists(Checkpoint()));
}

// Reports found while the parts are built wait for the window; an event loop before it (as a
// box of one's own would run) shows none of them.
TEST_F(RecoveredSessionTest, WhatTheStartCouldNotReadIsToldOnceTheWindowIsOpen) {
    ASSERT_EQ(::mkfifo((Home() / "system.ini").c_str(), 0600), 0);
    fs::create_directory(Home() / "dialtally.INI");
    std::ofstream(Checkpoint()) << "[SESSION]\nSetup=0\n";
    CTimerApp app(services_, ParseCommandLine(""));
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes_.captions.empty());

    app.Start();
    EXPECT_TRUE(app.MainDialog().isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes_.captions,
              (std::vector<std::string>{"SYSTEM.INI NOT READ", "CONFIGURATION NOT READ",
                                        "SESSION NOT RECOVERED"}));
    EXPECT_NE(boxes_.texts[2].find("cut short"), std::string::npos) << boxes_.texts[2];
    // Dropped, so that the next start says nothing of it.
    EXPECT_FALSE(fs::exists(Checkpoint()));
}

}  // namespace
}  // namespace dialtally
