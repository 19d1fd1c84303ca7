#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "dialup/carrier_detector.h"
#include "settings/summary_dialog.h"
#include "settings/summary_dialog_ids.h"
#include "tests/support/engine_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally {
namespace {

QString TextOf(const QDialog& dialog, int id) {
    return dialog.findChild<QLabel*>(QString::number(id))->text();
}

TEST(AboutBox, NamesTheVersionAndTheMissingCostModule) {
    CAboutDlg about(nullptr);
    EXPECT_EQ(about.windowTitle(), "About Dialtally Max v1.1");
    EXPECT_EQ(TextOf(about, 7174), "1.1");
    EXPECT_EQ(TextOf(about, 7175), "Not Loaded");
    EXPECT_EQ(TextOf(about, 7189), "Timer Version:");
}

TEST(SummaryDialog, ShowsTheLiveCounters) {
    testing::EngineRig rig;
    rig.Setup().TotalTime = 36000;
    rig.Setup().TotalCalls = 4;
    rig.engine.StartStopCommand();
    rig.RunFor(60);
    rig.Tick(20);
    CSummaryDlg summary(nullptr, rig.account, std::string(kNotConnected));
    EXPECT_EQ(summary.windowTitle(), "Connection Summary");
    EXPECT_EQ(TextOf(summary, summary_dialog::kSession), " 00:01:00");
    EXPECT_EQ(TextOf(summary, summary_dialog::kTotal), " 01:01:00");
    EXPECT_EQ(TextOf(summary, summary_dialog::kPrime), "N/A");
    EXPECT_EQ(TextOf(summary, summary_dialog::kTotalCalls), "5");
    EXPECT_EQ(TextOf(summary, summary_dialog::kSpeed), "Not Connected");
}

}  // namespace
}  // namespace dialtally
