// What the popup menus' commands do.
#include "presenter/menu_commands.h"

#include <gtest/gtest.h>

#include "presenter/popup_menu_ids.h"
#include "tests/presenter/menu_rig.h"
#include "tests/support/recording_surface.h"

namespace dialtally {
namespace {

using namespace popup_menu;
using Rig = testing::MenuRig<testing::RecordingSurface>;

// The settings a command may change, together with the selected display. Comparing all of them at
// once shows not only that a command did its work but also that it left the others alone.
struct Shown {
    int32_t Grabber, FloatIcon, StayOnTop, LogFile, IconMode, SessMode, DisplayMode;
    DisplaySide selected;
    bool operator==(const Shown&) const = default;
};

// The members are filled by position, so the order here has to match the declaration, as do the
// rows of the table below.
Shown Of(const Rig& rig) {
    const GeneralSettings& s = rig.settings;
    return {s.Grabber,  s.FloatIcon, s.StayOnTop,   s.LogFile,
            s.IconMode, s.SessMode,  s.DisplayMode, rig.presenter.SelectedDisplay()};
}

// GoogleTest finds this by its name and argument and uses it when a comparison fails, so the
// message names the settings instead of dumping bytes.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "Grabber " << s.Grabber << " FloatIcon " << s.FloatIcon << " StayOnTop " << s.StayOnTop
        << " LogFile " << s.LogFile << " IconMode " << s.IconMode << " SessMode " << s.SessMode
        << " DisplayMode " << s.DisplayMode << " selected "
        << (s.selected == DisplaySide::Left ? "left" : "right");
}

TEST(MenuCommands, SettingsAndTheSelectedDisplay) {
    using L = DisplaySide;
    constexpr L kL = L::Left;
    constexpr L kR = L::Right;
    // From a first start: Grabber 0, FloatIcon 0, StayOnTop 1, LogFile 1, IconMode 1,
    // SessMode 0, DisplayMode 1, the left display selected; the setup has prime time.
    const struct {
        int command;
        // The full state after the command, not just the difference. The display choices also move
        // the selection: prime time gives IconMode 0, DisplayMode 0 and the right display. The
        // title bar toggle and the unknown 9999 leave the starting state as it is, as no floating
        // dialog is up.
        Shown after;
        const char* leftCaption;
        const char* rightCaption;
    } rows[] = {
        {kClipboardCapture, {1, 0, 1, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {kFloatingDialog, {0, 1, 1, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {kTrayIcon, {0, 2, 1, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {kAlwaysOnTop, {0, 0, 0, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {kLogOn, {0, 0, 1, 0, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {kDisplaySession, {0, 0, 1, 1, 1, 1, 1, kL}, "[Session Time]", "Total Time"},
        {kDisplayToday, {0, 0, 1, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {kDisplayPrime, {0, 0, 1, 1, 0, 0, 0, kR}, "Today Time", "[Prime Time]"},
        {kDisplayTotal, {0, 0, 1, 1, 0, 0, 1, kR}, "Today Time", "[Total Time]"},
        {kTitleBar, {0, 0, 1, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
        {9999, {0, 0, 1, 1, 1, 0, 1, kL}, "[Today Time]", "Total Time"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        Rig rig;
        // Prime time must be enabled, or the right box would show the total after the prime time
        // command too.
        rig.Setup().PrimeEnable = 1;
        rig.settings.FloatIcon = 0;
        // Going through the controller puts the surface on top as well, so the check of onTop
        // holds for rows that never touch it.
        rig.controller.SetStayOnTop(true);
        // Commands that change no caption draw none, so the captions have to be there beforehand
        // to be compared.
        rig.presenter.UpdateBoxLabels();
        rig.Choose(row.command);
        EXPECT_EQ(Of(rig), row.after);
        EXPECT_EQ(rig.surface.CaptionOf(kL).text, row.leftCaption);
        EXPECT_EQ(rig.surface.CaptionOf(kR).text, row.rightCaption);
        EXPECT_EQ(rig.surface.onTop, row.after.StayOnTop == 1);
        // These commands act on the settings alone and ask the host for no window.
        EXPECT_TRUE(rig.menuHost.calls.empty());
    }
}

TEST(MenuCommands, TogglesTurnBothWays) {
    Rig rig;
    // The first round turns all three over and the second turns them back, so the values checked
    // are those of a first start.
    for (int i = 0; i < 2; ++i) {
        for (int command : {kClipboardCapture, kAlwaysOnTop, kLogOn}) {
            rig.Choose(command);
        }
    }
    EXPECT_EQ(rig.settings.Grabber, 0);
    EXPECT_EQ(rig.settings.StayOnTop, 1);
    EXPECT_EQ(rig.settings.LogFile, 1);
}

TEST(MenuCommands, TheDisplayChoicesRefreshBothDisplaysAtOnce) {
    Rig rig;
    // 600 tenths of a second are the one minute expected on the left display.
    rig.SetSession(600);
    rig.settings.SessMode = 0;
    rig.Choose(kDisplaySession);
    EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Left).text, " 00:01:00");
    // Counted before the total changes, so the comparison at the end proves a new draw and not
    // just a right text.
    const int rightDraws = rig.surface.TimeOf(DisplaySide::Right).draws;
    // Writing the counter draws nothing by itself. 36000 tenths are 3600 s, so the text must read
    // one hour once the choice refreshes the display.
    rig.Setup().TotalTime = 36000;
    rig.Choose(kDisplayTotal);
    EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Right).text, " 01:00:00");
    EXPECT_GT(rig.surface.TimeOf(DisplaySide::Right).draws, rightDraws);
}

TEST(MenuCommands, AfterADisplayChoiceTheBoxClicksStartFromIt) {
    Rig rig;
    rig.settings.SessMode = 0;
    // The right display is selected first, so the session command has to move the selection back
    // to the left.
    rig.controller.BoxClicked(DisplaySide::Right);
    rig.Choose(kDisplaySession);
    // The left display is the selected one now: a click on it switches what it shows.
    rig.controller.BoxClicked(DisplaySide::Left);
    // The command had set SessMode to 1, and this click turns it back to today; had the selection
    // stayed on the right, the click would only have moved it.
    EXPECT_EQ(rig.settings.SessMode, 0);
    EXPECT_EQ(rig.settings.IconMode, 1);
    // A click on the other one makes the minimized display follow it, nothing more.
    rig.controller.BoxClicked(DisplaySide::Right);
    EXPECT_EQ(rig.settings.IconMode, 0);
    // The total is still shown: a switch to prime time would have made this 0.
    EXPECT_EQ(rig.settings.DisplayMode, 1);
}

TEST(MenuCommands, TheSheetsAndDialogsOfOtherWindows) {
    const struct {
        // The number in the call is the page the sheet opens on, counted from 0.
        int command;
        const char* call;
    } rows[] = {
        {kConfigureGeneral, "Configure 0"},
        {kConfigureStart, "Configure 1"},
        {kConfigureDisplay, "Configure 2"},
        {kConfigureLog, "Configure 3"},
        {kConfigureSound, "Configure 4"},
        {kEditGeneral, "Edit 0"},
        {kEditWarnings, "Edit 1"},
        {kEditPrimeTime, "Edit 2"},
        {kEditResets, "Edit 3"},
        {kEditValues, "Edit 4"},
        {kSessionSummary, "Summary"},
        {kResetTimers, "Reset Timers"},
        {kLaunch, "Launch"},
    };
    Rig rig;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        // One rig serves all rows, so the calls of the row before have to go first.
        rig.menuHost.calls.clear();
        rig.Choose(row.command);
        EXPECT_EQ(rig.menuHost.calls, std::vector<std::string>{row.call});
    }
}

TEST(MenuCommands, WhileTheFloatingDialogStandsInItsOwnTogglesRun) {
    Rig rig;
    // The dialog has to be up before the commands are chosen, because its presence decides who
    // receives them.
    ASSERT_TRUE(rig.presenter.ShowMinimizedDisplay(DisplayState::Floating));
    testing::Choose(rig.menus, kAlwaysOnTop);
    testing::Choose(rig.menus, kTitleBar);
    EXPECT_EQ(rig.menuHost.calls, (std::vector<std::string>{"FD On Top", "Title Bar"}));
    // The dialog's own toggle took the command, so the main window's setting keeps its value.
    EXPECT_EQ(rig.settings.StayOnTop, 1);
}

TEST(MenuCommands, StartTimerAndExitAreTheButtonsCommands) {
    Rig rig;
    rig.Choose(kStartTimer);
    EXPECT_TRUE(rig.account.Timing());
    EXPECT_EQ(rig.surface.startStop, "Stop");
    // The same command starts and stops, so the second choice ends the timing.
    rig.Choose(kStartTimer);
    EXPECT_FALSE(rig.account.Timing());

    rig.settings.ExitPrompt = 1;
    // A single refusal is prepared, and it is used up by the first exit; the second finds the
    // prompt off and needs no answer.
    rig.boxes.answers = {false};
    rig.Choose(kExit);
    EXPECT_EQ(rig.boxes.captions, std::vector<std::string>{"EXIT Clicked"});
    EXPECT_EQ(rig.host.exits, 0);
    rig.settings.ExitPrompt = 0;
    rig.Choose(kExit);
    EXPECT_EQ(rig.host.exits, 1);
}

TEST(MenuCommands, TheLogOpensInTheEditorOrTheViewer) {
    // The viewer's path is handed to the rig here; the editor needs none, as the log goes to the
    // desktop's opener.
    Rig rig("/opt/viewer/logview");
    rig.Choose(kLogEdit);
    rig.Choose(kLogView);
    // The count is asserted before the calls are indexed, and it shows that each command launched
    // one program.
    ASSERT_EQ(rig.launcher.calls.size(), 2U);
    const std::string log = rig.recorder.LogPath().string();
    EXPECT_EQ(rig.launcher.calls[0].commandLine, "xdg-open");
    // The log's path travels as a separate argument and is not joined to the command line.
    EXPECT_EQ(rig.launcher.calls[0].arguments, std::vector<std::string>{log});
    // The viewer's path, quoted for the command line.
    EXPECT_EQ(rig.launcher.calls[1].commandLine, "'/opt/viewer/logview'");
    EXPECT_EQ(rig.launcher.calls[1].arguments, std::vector<std::string>{log});
}

}  // namespace
}  // namespace dialtally
