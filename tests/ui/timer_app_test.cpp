#include "ui/timer_app.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "tests/support/scripted_boxes.h"
#include "tests/ui/qt_printers.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

using namespace main_dialog;

// The whole program on the offscreen platform, keeping its files in a directory of its own.
class TimerAppTest : public ::testing::Test {
  protected:
    void SetUp() override { qputenv("DIALTALLY_HOME", home_.path().toUtf8()); }
    void TearDown() override { qunsetenv("DIALTALLY_HOME"); }

    std::filesystem::path Executable() const {
        return std::filesystem::path(home_.path().toStdString()) / "bin" / "dialtally";
    }
    std::string ConfigFile() const {
        std::ifstream in(std::filesystem::path(home_.path().toStdString()) / "dialtally.INI");
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void Click(CTimerApp& app, int id) {
        QTest::mouseClick(app.MainDialog().Control(id), Qt::LeftButton);
    }

    QTemporaryDir home_;
    testing::ScriptedBoxes boxes_;
};

TEST_F(TimerAppTest, SessionTotalsAreSavedAtOnceAndEverythingAtExit) {
    {
        CTimerApp app(Executable());
        app.UseMessageBoxes(boxes_);
        app.Start({});
        app.Settings().ShowSummary = 0;
        Click(app, kStartStop);
        Click(app, kStartStop);
        // The finished session's totals are in the file before the program ends.
        EXPECT_NE(ConfigFile().find("TotalCalls=1"), std::string::npos);
        Click(app, kClose);
        QCoreApplication::processEvents();
        EXPECT_TRUE(app.Engine().State().SavedFlag);
    }
    const std::string saved = ConfigFile();
    EXPECT_NE(saved.find("Version=3.0"), std::string::npos);
    EXPECT_NE(saved.find("NumEntries=1"), std::string::npos);
    EXPECT_NE(saved.find("Title=Connection 1"), std::string::npos);

    CTimerApp again(Executable());
    again.UseMessageBoxes(boxes_);
    again.Start({});
    EXPECT_EQ(qobject_cast<QLabel*>(again.MainDialog().Control(kTotalCalls))->text(), "1");
    EXPECT_EQ(again.Setups().Title(0), "Connection 1");
}

}  // namespace
}  // namespace dialtally
