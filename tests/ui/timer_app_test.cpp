/*
 * Runs the whole program in one process on fake clocks, with message boxes recorded in boxes_, and
 * checks what a user or the next start would find. A typical case writes the configuration, builds
 * the program with Start, drives it by clicks, clock advances or outside requests, and runs posted
 * work before looking at widgets, settings or the file. The file carries state from one program
 * object to the next, while boxes_ keeps its captions until cleared. Modal sheets and menus hold
 * up the code that opens them, so a timer set beforehand has to answer them.
 */
#include "ui/timer_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "dialogkit/control.h"
#include "dialogkit/property_sheet.h"
#include "settings/cfg_display_ids.h"
#include "settings/cfg_general_ids.h"
#include "settings/configure_sheet.h"
#include "settings/reset_dialog_ids.h"
#include "tests/support/program_rig.h"
#include "tests/ui/qt_printers.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

using namespace main_dialog;

// A change as the Configure sheet's OK makes it.
void Configured(CTimerApp& app, const std::function<void(GeneralSettings&)>& edit) {
    // The edit works on a copy, so the model receives a complete new set of settings through
    // ApplyConfigure, and fields the edit leaves alone go back with their current values.
    GeneralSettings edited = app.Settings();
    edit(edited);
    app.Model().ApplyConfigure(edited);
}

// The whole program on the offscreen platform and on fake clocks.
class TimerAppTest : public ::testing::Test, protected testing::ProgramRig {};

// Follows one session through three stages: the totals written at its end, the full save at the
// program's end, and a second start that reads the result. No configuration is written first, so
// the title "Connection 1" and the single entry are the program's defaults.
TEST_F(TimerAppTest, AnHourOfSessionIsBookedOnTheFakeClock) {
    {
        auto app = Start();
        // With the summary left on, ending the session could bring up a box that has no part in
        // this test.
        Configured(*app, [](GeneralSettings& s) { s.ShowSummary = 0; });
        Click(*app, kStartStop);
        RunFor(3600);
        Click(*app, kStartStop);
        // The finished session's totals are in the file before the program ends.
        const std::string totals = ConfigFile();
        EXPECT_NE(totals.find("TotalCalls=1"), std::string::npos);
        EXPECT_NE(totals.find("TotalTime=3600"), std::string::npos) << totals;
        Click(*app, kClose);
        // The click on Close only sets the end going; the posted work must run before Saved() can
        // be true.
        QCoreApplication::processEvents();
        EXPECT_TRUE(app->Saved());
    }
    const std::string saved = ConfigFile();
    EXPECT_NE(saved.find("Version=3.0"), std::string::npos);
    EXPECT_NE(saved.find("NumEntries=1"), std::string::npos);
    EXPECT_NE(saved.find("Title=Connection 1"), std::string::npos);

    // Built after the first program object is gone, so the figures can come from the file alone:
    // 3600 s is read back and shown as " 01:00:00", leading space included.
    auto again = Start();
    EXPECT_EQ(qobject_cast<QLabel*>(again->MainDialog().Control<QWidget>(kTotalCalls))->text(),
              "1");
    EXPECT_EQ(qobject_cast<QLabel*>(again->MainDialog().Control<QWidget>(kRightDisplay))->text(),
              " 01:00:00");
    EXPECT_EQ(again->Setups().Title(0), "Connection 1");
    Configured(*again, [](GeneralSettings& s) { s.ShowSummary = 0; });
}

// Minimized=1 asks for a minimized start, and CmdLineMin=1 limits that to starts with a command
// line. Thus {1, 1} opens normally for "" but minimized for "1", while {1, 0} is minimized even
// for "". A leading S keeps the window hidden, with a setup number after it or without.
TEST_F(TimerAppTest, FirstDisplayByMinimizedAndCmdLineMin) {
    const struct {
        int32_t minimized, cmdLineMin;
        const char* commandLine;
        // A minimized window still counts as visible to Qt, which is why rows with startsMinimized
        // true also expect shown to be true.
        bool startsMinimized, shown;
    } cases[] = {
        {1, 1, "", false, true},  {1, 1, "1", true, true},    {1, 0, "", true, true},
        {0, 0, "1", false, true}, {0, 0, "S1", false, false}, {0, 0, "S", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        WriteConfig("[GENERAL]\nMinimized=" + std::to_string(c.minimized) +
                    "\nCmdLineMin=" + std::to_string(c.cmdLineMin) + "\n");
        auto app = Start(c.commandLine);
        EXPECT_EQ(app->MainDialog().isMinimized(), c.startsMinimized);
        EXPECT_EQ(app->MainDialog().isVisible(), c.shown);
    }
}

TEST_F(TimerAppTest, TheStoredOnTopChoiceDecidesThePinAndTheWindowsBand) {
    // The choice is read at the start, so both values need a file and a program object of their
    // own. The two pin buttons share one place in the logic: exactly one is visible, matching the
    // window flag.
    for (const int32_t onTop : {0, 1}) {
        WriteConfig("[GENERAL]\nStayOnTop=" + std::to_string(onTop) + "\n");
        auto app = Start();
        EXPECT_EQ(app->MainDialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop == 1);
        EXPECT_EQ(app->MainDialog().Control<QWidget>(kPinned)->isVisible(), onTop == 1);
        EXPECT_EQ(app->MainDialog().Control<QWidget>(kPin)->isVisible(), onTop == 0);
    }
}

// Mode=0 is automatic timing. A number on the command line arms detection at once, so the button
// offers "Stop" and the setup list is locked; without one, the stored Last=1 is current and the
// button waits with "Auto".
TEST_F(TimerAppTest, SetupNumberInAutomaticModeArmsDetection) {
    const std::string file =
        "[GENERAL]\nVersion=3.0\nMode=0\nNumEntries=2\nLast=1\n[CONNECT1]\nTitle=A\n"
        "[CONNECT2]\nTitle=B\n";
    const struct {
        const char* commandLine;
        int current;
        // The command line counts setups from one and CurrentSetup() from zero, so "3" gives 2.
        // "5" falls back to 0 but still counts as naming a setup, and still arms detection.
        bool armed;
    } cases[] = {{"3", 2, true}, {"5", 0, true}, {"", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        WriteConfig(file);
        auto app = Start(c.commandLine);
        EXPECT_EQ(app->Setups().CurrentSetup(), c.current);
        EXPECT_EQ(app->Account().TimerArmed(), c.armed);
        EXPECT_EQ(app->CommandLineNamedSetup(), !std::string(c.commandLine).empty());
        auto* startStop =
            qobject_cast<QPushButton*>(app->MainDialog().Control<QWidget>(kStartStop));
        EXPECT_EQ(startStop->text(), c.armed ? "Stop" : "Auto");
        EXPECT_EQ(app->MainDialog().Control<QWidget>(kSetupList)->isEnabled(), !c.armed);
    }
}

TEST_F(TimerAppTest, WithoutATrayTheFloatingWindowStandsInAndTheEndClosesIt) {
    // The offscreen platform has no notification area.
    WriteConfig("[GENERAL]\nFloatIcon=2\nMinimized=0\nExitPrompt=0\nShowSummary=0\n");
    auto app = Start();
    CMainDlg& window = app->MainDialog();
    // The first round restores the window by a click on the floating one; the second leaves it
    // floating, so that the exit below has a window to close. Two rounds also show that the
    // missing tray is reported once, not at each minimizing.
    for (int minimize = 0; minimize < 2; ++minimize) {
        window.showMinimized();
        // Minimizing is answered through the event loop, so the floating window is looked for
        // after the events have run.
        QCoreApplication::processEvents();
        ASSERT_NE(app->FloatingDisplay().Window(), nullptr);
        EXPECT_TRUE(app->FloatingDisplay().Window()->isVisible());
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(app->TrayIcon().Shown());
        if (minimize == 0) {
            // The click both brings the main window back and destroys the floating one, whose
            // position is in the file by then without a full save at the end.
            QTest::mouseClick(app->FloatingDisplay().Window(), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_EQ(app->FloatingDisplay().Window(), nullptr);
            EXPECT_TRUE(window.isVisible());
            EXPECT_NE(ConfigFile().find("IconPos=141,159"), std::string::npos) << ConfigFile();
        }
    }
    EXPECT_EQ(boxes_.captions, std::vector<std::string>{"NO TRAY"});  // told once

    app->Commands().ExitCommand();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app->Saved());
    EXPECT_EQ(app->FloatingDisplay().Window(), nullptr);
}

TEST_F(TimerAppTest, AMeterThatStartsMinimizedStartsBehindTheFloatingWindow) {
    WriteConfig("[GENERAL]\nFloatIcon=1\nMinimized=1\nCmdLineMin=0\n");
    auto app = Start();
    QCoreApplication::processEvents();
    ASSERT_NE(app->FloatingDisplay().Window(), nullptr);
    EXPECT_TRUE(app->FloatingDisplay().Window()->isVisible());
    EXPECT_FALSE(app->MainDialog().isVisible());
    // The swap back happens inside the call: the checks follow with no events processed in
    // between.
    app->RestoreRequest();  // as a second start asks
    EXPECT_EQ(app->FloatingDisplay().Window(), nullptr);
    EXPECT_TRUE(app->MainDialog().isVisible());
}

// The summary is left at its default here, unlike in the tests that switch it off, so the empty
// caption list shows that an outside request ends the session without stopping for a box.
TEST_F(TimerAppTest, ACloseRequestEndsTheRunningSessionAndSaves) {
    auto app = Start();
    Click(*app, kStartStop);
    RunFor(90);
    app->CloseRequest();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app->Account().Timing());
    EXPECT_TRUE(app->Saved());
    const std::string saved = ConfigFile();
    EXPECT_NE(saved.find("TotalCalls=1"), std::string::npos);
    EXPECT_NE(saved.find("TotalTime=90"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Version=3.0"), std::string::npos);
    EXPECT_TRUE(boxes_.captions.empty());  // no summary, no question
}

TEST_F(TimerAppTest, ASessionCutShortByACrashIsBookedAtTheNextStartOnce) {
    {
        auto app = Start();
        Click(*app, kStartStop);
        RunFor(90);
    }  // gone without a word, as under kill -9
    // Destroying the program object books nothing, so the file has no finished call; what the next
    // start knows of the session comes from the checkpoint.
    EXPECT_EQ(ConfigFile().find("TotalCalls=1"), std::string::npos);

    auto again = Start();
    Configured(*again, [](GeneralSettings& s) { s.ShowSummary = 0; });
    // The recovery is told from the event loop, so the box is not there until posted events have
    // run.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes_.captions, (std::vector<std::string>{"SESSION RECOVERED"}));
    // The text is matched up to the tens of seconds, leaving the last digit of the time open.
    EXPECT_NE(boxes_.texts[0].find("\"Connection 1\" interrupted at 2026-12-22 10:01:0"),
              std::string::npos)
        << boxes_.texts[0];
    const std::string booked = ConfigFile();
    EXPECT_NE(booked.find("TotalCalls=1"), std::string::npos);
    EXPECT_NE(booked.find("TotalTime=61"), std::string::npos) << booked;
    // Times are held in tenths of a second but written as whole seconds, rounded down: the 61.7 s
    // of the checkpoint are 617 here and TotalTime=61 in the file.
    EXPECT_EQ(again->Setups().Entry(0).TotalTime, 617);
    EXPECT_FALSE(std::filesystem::exists(Home() / "dialtally.INI.SESSION"));
    // The second program has to be gone before the third starts, so that the third reads what the
    // file holds. The caption count staying at 1 then means no second recovery.
    again.reset();

    auto third = Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes_.captions.size(), 1U);
    EXPECT_EQ(third->Setups().Entry(0).TotalCalls, 1);
}

TEST_F(TimerAppTest, AFailingFullSaveIsToldAndEndsTheProgramWithAnError) {
    // Whichever way the end comes: the Close button, or a request from outside.
    for (const bool fromOutside : {false, true}) {
        SCOPED_TRACE(fromOutside);
        boxes_.captions.clear();
        std::filesystem::remove_all(Home() / "dialtally.INI");
        // A directory under the file's name can be neither read as a configuration nor saved over,
        // which yields both captions expected below. The remove_all above clears what an earlier
        // round left there.
        std::filesystem::create_directory(Home() / "dialtally.INI");
        auto app = Start();
        Configured(*app, [](GeneralSettings& s) { s.ShowSummary = 0; });
        fromOutside ? app->CloseRequest() : Click(*app, kClose);
        // A guard against hanging: if the failed save did not end the loop, it would stop after 5
        // s with 99 and fail the comparison with 1.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        // A real exec() is needed because the exit code is what the loop returns. The end
        // requested above has to take effect inside it, since an exit asked for before the loop
        // runs is lost.
        EXPECT_EQ(QCoreApplication::exec(), 1);
        EXPECT_EQ(app->ExitCode(), 1);
        EXPECT_EQ(boxes_.captions,
                  (std::vector<std::string>{"CONFIGURATION NOT READ", "CONFIGURATION NOT SAVED"}));
    }
}

TEST_F(TimerAppTest, TheConfigureButtonOpensTheSheetAndOkSavesTheSettings) {
    WriteConfig("[GENERAL]\nMode=1\nNumEntries=1\n[CONNECT1]\nTitle=ISP\nTotalTime=60\n");
    // Queued before the click, because Click does not return until the sheet is closed; the timer
    // fires in the sheet's own event loop.
    auto app = Start();
    // The user turns the meter to automatic timing on the General page and presses OK.
    QTimer::singleShot(0, [] {
        QWidget* sheet = QApplication::activeModalWidget();
        ASSERT_NE(sheet, nullptr);
        QTest::mouseClick(FindControl<QRadioButton>(*sheet, cfg_general::kAutoDetect),
                          Qt::LeftButton);
        QTest::mouseClick(FindControl<QPushButton>(*sheet, property_sheet::kOk), Qt::LeftButton);
    });
    Click(*app, kConfigure);
    EXPECT_EQ(app->Settings().Mode, 0);
    EXPECT_EQ(qobject_cast<QPushButton*>(app->MainDialog().Control<QWidget>(kStartStop))->text(),
              "Auto");
    const std::string saved = ConfigFile();
    EXPECT_NE(saved.find("Mode=0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("TotalTime=60"), std::string::npos);  // the settings alone were saved
}

TEST_F(TimerAppTest, ConfigureKeepsTheCaptureFileNameAsWrittenAndFollowsATypedOne) {
    WriteConfig("[GENERAL]\nNumEntries=1\nGrabName=clips.txt\n[CONNECT1]\nTitle=ISP\n");
    std::filesystem::create_directory(Home() / "sub");
    auto app = Start();
    // Opens Configure, answers what the capture file's edit showed, types `typed` unless empty.
    const auto configure = [&](const QString& typed) {
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* sheet = QApplication::activeModalWidget();
            ASSERT_NE(sheet, nullptr);
            auto* edit = FindControl<QLineEdit>(*sheet, cfg_general::kCaptureFile);
            shown = edit->text();
            if (!typed.isEmpty()) {
                edit->setText(typed);
            }
            QTest::mouseClick(FindControl<QPushButton>(*sheet, property_sheet::kOk),
                              Qt::LeftButton);
        });
        Click(*app, kConfigure);
        return shown.toStdString();
    };
    // The edit shows the full path, yet OK without typing leaves the relative name in the file.
    // The later calls check the same for a typed name: "sub/new.txt" is stored as typed and shown
    // in full at the next opening.
    EXPECT_EQ(configure({}), (Home() / "clips.txt").string());
    EXPECT_NE(ConfigFile().find("GrabName=clips.txt\n"), std::string::npos) << ConfigFile();

    EXPECT_EQ(configure(QStringLiteral("sub/new.txt")), (Home() / "clips.txt").string());
    EXPECT_NE(ConfigFile().find("GrabName=sub/new.txt\n"), std::string::npos) << ConfigFile();
    // Written into the program directory, as after the next start, not where it started.
    EXPECT_EQ(configure({}), (Home() / "sub/new.txt").string());
    EXPECT_NE(ConfigFile().find("GrabName=sub/new.txt\n"), std::string::npos) << ConfigFile();
}

TEST_F(TimerAppTest, StartWithTheDesktopMakesAndRemovesTheAutostartEntryAndIsSavedAtOnce) {
    QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    // Redirected before the start, so that the autostart entry lands in the temporary directory
    // and not in the user's own configuration. The former value is put back at the end of the
    // test.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const std::filesystem::path entry =
        config.path().toStdString() + "/autostart/org.dialtally.Dialtally.desktop";
    WriteConfig("[GENERAL]\nNumEntries=1\n[CONNECT1]\nTitle=ISP\n");
    auto app = Start();
    // Flips the box instead of setting it, so the same helper turns autostart on at the first use
    // and off at the second. It must be called before the click that opens the sheet.
    const auto toggleOnDisplayPage = [] {
        QTimer::singleShot(0, [] {
            auto* sheet = qobject_cast<CConfigureSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            sheet->TurnTo(2);
            QTest::mouseClick(FindControl<QCheckBox>(*sheet, cfg_display::kAutostart),
                              Qt::LeftButton);
            QTest::mouseClick(FindControl<QPushButton>(*sheet, property_sheet::kOk),
                              Qt::LeftButton);
        });
    };
    toggleOnDisplayPage();
    Click(*app, kConfigure);
    EXPECT_EQ(app->Settings().Autostart, 1);
    EXPECT_NE(ConfigFile().find("[LINUX]\nAutostart=1\n"), std::string::npos) << ConfigFile();
    ASSERT_TRUE(std::filesystem::exists(entry));
    std::ifstream text(entry);
    const std::string contents((std::istreambuf_iterator<char>(text)),
                               std::istreambuf_iterator<char>());
    // The program's path is expected in double quotes, which keeps a path with spaces together as
    // one argument.
    EXPECT_NE(
        contents.find("Exec=\"" + QCoreApplication::applicationFilePath().toStdString() + "\"\n"),
        std::string::npos)
        << contents;

    toggleOnDisplayPage();
    Click(*app, kConfigure);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_NE(ConfigFile().find("Autostart=0"), std::string::npos);
    qputenv("XDG_CONFIG_HOME", before);
}

// Once a modal dialog opens (later, from a posted command), `answer` runs on it.
void AnswerModalDialog(std::function<void(QWidget&)> answer) {
    // Polling is used because a single timer of 0 ms could fire before the posted command has
    // opened its dialog. The timer has no parent and deletes itself once it has found one.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            poll->deleteLater();
            // Stopped before the answer runs, since the answer may process events and a further
            // tick would then run it twice. The deletion asked for above waits for the event loop,
            // so the lambda and its captures outlive the call.
            poll->stop();
            answer(*dialog);
        }
    });
    poll->start(10);
}

TEST_F(TimerAppTest, TheMainPopupReachesTheResetTimersDialog) {
    WriteConfig("[GENERAL]\nNumEntries=1\n[CONNECT1]\nTitle=ISP\nTotalTime=60\n");
    auto app = Start();
    // 60 s in the file are 600 tenths in memory, a value that the reset must visibly change.
    ASSERT_EQ(app->Setups().Entry(0).TotalTime, 600);
    // Runs in the menu's own event loop while the right press below is still being handled.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), "4000");
        QTest::keyClick(menu, 'r');  // "&Reset Timers"
    });
    // The expectations inside the answer count for nothing if no dialog opens, so this flag proves
    // that they ran.
    bool asked = false;
    AnswerModalDialog([&asked](QWidget& reset) {
        asked = true;
        EXPECT_EQ(reset.objectName(), "2005");
        FindControl<QCheckBox>(reset, reset_dialog::kTotal)->setChecked(true);
        QTest::mouseClick(FindControl<QPushButton>(reset, reset_dialog::kOk), Qt::LeftButton);
    });
    QWidget* display = app->MainDialog().Control<QWidget>(kLeftDisplay);
    QTest::mousePress(display, Qt::RightButton, {}, display->rect().center());
    QTest::mouseRelease(display, Qt::RightButton, {}, display->rect().center());
    // The chosen command comes after the menu has closed; this wait runs the loop in which the
    // dialog opens and the poll answers it.
    QTest::qWait(200);
    EXPECT_TRUE(asked);
    // The total is expected to go back to the entry's own TotalReset value, not to a fixed zero.
    EXPECT_EQ(app->Setups().Entry(0).TotalTime, app->Setups().Entry(0).TotalReset);
}

TEST_F(TimerAppTest, TwoCloseRequestsInOneTurnEndTheProgramOnce) {
    auto app = Start();
    Configured(*app, [](GeneralSettings& s) { s.ShowSummary = 0; });
    Configured(*app, [](GeneralSettings& s) { s.EnabStopSnd = 1; });
    Click(*app, kClose);
    // Both requests are made before any events are processed, so the second arrives while the
    // first is still pending. The stop sound, switched on above, serves as the counter: one play
    // means one end.
    app->CloseRequest();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app->Saved());
    EXPECT_EQ(sounds_.stops, 1);
}

TEST_F(TimerAppTest, TheLaunchButtonRunsTheLaunchCommand) {
    WriteConfig(
        "[GENERAL]\nNumEntries=1\n[CONNECT1]\nTitle=ISP\nLaunchEnable=1\nLaunchNormPgm=0\n"
        "LaunchProgram=Nowhere\n[LINUX]\nRemoteAccess=simulated\n");
    auto app = Start();
    Configured(*app, [](GeneralSettings& s) { s.ShowSummary = 0; });
    Click(*app, kLaunch);
    // The box is recorded by the time the click returns, so no events need to be processed first.
    EXPECT_EQ(boxes_.captions, std::vector<std::string>{"NO CONNECTION"});
}

}  // namespace
}  // namespace dialtally
