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
#include "ui/command_line.h"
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

namespace dialtally {
namespace {

void WriteConfig(const QTemporaryDir& home, const std::string& text) {
    std::ofstream(std::filesystem::path(home.path().toStdString()) / "dialtally.INI") << text;
}

TEST_F(TimerAppTest, FirstDisplayByMinimizedAndCmdLineMin) {
    const struct {
        int32_t minimized, cmdLineMin;
        const char* commandLine;
        bool startsMinimized, shown;
    } cases[] = {
        {1, 1, "", false, true},  {1, 1, "1", true, true},    {1, 0, "", true, true},
        {0, 0, "1", false, true}, {0, 0, "S1", false, false}, {0, 0, "S", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        WriteConfig(home_, "[GENERAL]\nMinimized=" + std::to_string(c.minimized) +
                               "\nCmdLineMin=" + std::to_string(c.cmdLineMin) + "\n");
        CTimerApp app(Executable());
        app.UseMessageBoxes(boxes_);
        app.Start(ParseCommandLine(c.commandLine));
        EXPECT_EQ(app.MainDialog().isMinimized(), c.startsMinimized);
        EXPECT_EQ(app.MainDialog().isVisible(), c.shown);
        app.Settings().ShowSummary = 0;
    }
}

TEST_F(TimerAppTest, TheStoredOnTopChoiceDecidesThePinAndTheWindowsBand) {
    for (const int32_t onTop : {0, 1}) {
        WriteConfig(home_, "[GENERAL]\nStayOnTop=" + std::to_string(onTop) + "\n");
        CTimerApp app(Executable());
        app.UseMessageBoxes(boxes_);
        app.Start({});
        EXPECT_EQ(app.MainDialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop == 1);
        EXPECT_EQ(app.MainDialog().Control(kPinned)->isVisible(), onTop == 1);
        EXPECT_EQ(app.MainDialog().Control(kPin)->isVisible(), onTop == 0);
    }
}

TEST_F(TimerAppTest, SetupNumberInAutomaticModeArmsDetection) {
    const std::string file =
        "[GENERAL]\nVersion=3.0\nMode=0\nNumEntries=2\nLast=1\n[CONNECT1]\nTitle=A\n"
        "[CONNECT2]\nTitle=B\n";
    const struct {
        const char* commandLine;
        int current;
        bool armed;
    } cases[] = {{"3", 2, true}, {"5", 0, true}, {"", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        WriteConfig(home_, file);
        CTimerApp app(Executable());
        app.UseMessageBoxes(boxes_);
        app.Start(ParseCommandLine(c.commandLine));
        EXPECT_EQ(app.Setups().CurrentSetup(), c.current);
        EXPECT_EQ(app.Engine().State().TimerArmed, c.armed);
        EXPECT_EQ(app.Engine().State().CmdLineSetup, c.armed);
        auto* startStop = qobject_cast<QPushButton*>(app.MainDialog().Control(kStartStop));
        EXPECT_EQ(startStop->text(), c.armed ? "Stop" : "Auto");
        EXPECT_EQ(app.MainDialog().Control(kSetupList)->isEnabled(), !c.armed);
    }
}

TEST_F(TimerAppTest, ACloseRequestEndsTheRunningSessionAndSaves) {
    CTimerApp app(Executable());
    app.UseMessageBoxes(boxes_);
    app.Start({});
    Click(app, kStartStop);
    QTest::qWait(250);
    app.CloseRequest();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.Engine().State().Timing);
    EXPECT_TRUE(app.Engine().State().SavedFlag);
    const std::string saved = ConfigFile();
    EXPECT_NE(saved.find("TotalCalls=1"), std::string::npos);
    EXPECT_NE(saved.find("Version=3.0"), std::string::npos);
    EXPECT_TRUE(boxes_.captions.empty());  // no summary, no question
}

}  // namespace
}  // namespace dialtally
