// The minimize and restore requests, and what the floating window and the tray icon show while
// they stand in for the hidden main window.
#include <gtest/gtest.h>

#include "tests/presenter/presented_rig.h"
#include "tests/support/recording_surface.h"

namespace dialtally {
namespace {

using Rig = testing::PresentedRig<testing::RecordingSurface>;

// What a minimize through the window manager (or the engine's own) leads to.
void Minimize(Rig& rig) {
    // The surface's flag changes before the controller hears of it, so whatever reads the flag
    // during the call already finds the window minimized.
    rig.surface.minimized = true;
    rig.controller.WindowStateChanged(true);
}

TEST(MinimizedDisplay, AMinimizeGoesToTheDisplayThatFloatIconNames) {
    // Rows three and four share the tray setting and differ only in whether a tray is there.
    // Without one the floating window takes over and the user is told once.
    const struct {
        int32_t floatIcon;
        bool trayHost;
        DisplayState state;
        bool windowVisible;
        const char* floatTime;
        const char* floatCaption;
        const char* tip;
        std::vector<std::string> told;
    } cases[] = {
        {0, true, DisplayState::Iconic, true, "", "", "", {}},
        {1, true, DisplayState::Floating, false, " 00:12:34", "Today", "", {}},
        {2, true, DisplayState::Tray, false, "", "", "Connection 1: 00:12:34 Today", {}},
        {2, false, DisplayState::Floating, false, " 00:12:34", "Today", "", {"NO TRAY"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floatIcon);
        Rig rig;
        rig.settings.FloatIcon = c.floatIcon;
        // IconMode 1 with SessMode 0 follows today's total, hence the "Today" in the expected
        // caption and tip.
        rig.settings.IconMode = 1;
        rig.settings.SessMode = 0;
        // Needed for the on-top check at the end of the loop, which would prove nothing if the
        // setting were off.
        rig.settings.StayOnTop = 1;
        // Counters are kept in tenths of a second: 7540 is 754 seconds, which is 12 minutes and 34
        // seconds, shown as 00:12:34.
        rig.Setup().TodayTime = 7540;
        rig.tray.available = c.trayHost;
        Minimize(rig);
        EXPECT_EQ(rig.presenter.State(), c.state);
        // An ordinary minimized window does not count as an iconic display. Only the floating
        // window and the tray icon do.
        EXPECT_EQ(rig.presenter.IconicDisplayActive(), c.state != DisplayState::Iconic);
        EXPECT_EQ(rig.surface.visible, c.windowVisible);
        // The displays exclude each other, and the texts of the one not in use must stay empty, so
        // each row checks both.
        EXPECT_EQ(rig.floating.open, c.state == DisplayState::Floating);
        EXPECT_EQ(rig.floating.time, c.floatTime);
        EXPECT_EQ(rig.floating.caption, c.floatCaption);
        EXPECT_EQ(rig.tray.shown, c.state == DisplayState::Tray);
        EXPECT_EQ(rig.tray.tip, c.tip);
        EXPECT_EQ(rig.boxes.captions, c.told);
        if (c.state != DisplayState::Iconic) {
            EXPECT_TRUE(rig.surface.onTop);  // the stay-on-top setting applied first
        }
    }
}

TEST(MinimizedDisplay, AMissingTrayIsToldOnlyOnce) {
    Rig rig;
    rig.settings.FloatIcon = 2;
    rig.tray.available = false;
    for (int i = 0; i < 2; ++i) {
        Minimize(rig);
        rig.controller.RestoreRequest(RestoreFrom::MinimizedDisplay);
    }
    EXPECT_EQ(rig.boxes.captions.size(), 1U);
    // Two closes show that the floating window stood in both times, although the message came only
    // at the first.
    EXPECT_EQ(rig.floating.closes, 2);
}

TEST(MinimizedDisplay, AMinimizeWhileTheTrayIconIsShownChangesNothing) {
    Rig rig;
    rig.settings.FloatIcon = 2;
    Minimize(rig);
    // A copy taken after the first minimize, against which the later calls are compared.
    const std::vector<std::string> calls = rig.tray.calls;
    // With the setting now naming the floating window, a repeated minimize that was acted on would
    // open it and be noticed.
    rig.settings.FloatIcon = 1;
    Minimize(rig);
    // The same question asked through the controller's own request, after the report from the
    // window manager above.
    rig.controller.MinimizeRequest();
    EXPECT_EQ(rig.tray.calls, calls);
    EXPECT_FALSE(rig.floating.open);
}

TEST(MinimizedDisplay, TheRestoreOfTheStandInRemovesWhatIsShownWhateverTheSettingSaysNow) {
    Rig rig;
    rig.settings.FloatIcon = 2;
    Minimize(rig);
    rig.settings.FloatIcon = 0;  // changed on the Display page meanwhile
    rig.controller.RestoreRequest(RestoreFrom::MinimizedDisplay);
    EXPECT_FALSE(rig.tray.shown);
    EXPECT_EQ(rig.presenter.State(), DisplayState::Shown);
    EXPECT_TRUE(rig.surface.visible);

    rig.settings.FloatIcon = 1;  // and the new mode is used at the next minimize
    Minimize(rig);
    EXPECT_TRUE(rig.floating.open);
    rig.controller.RestoreRequest(RestoreFrom::MinimizedDisplay);
    EXPECT_FALSE(rig.floating.open);
    // One close in all: the first restore had only the tray icon to remove and left the floating
    // window alone.
    EXPECT_EQ(rig.floating.closes, 1);
}

TEST(MinimizedDisplay, AnyOtherRestoreShowsTheWindowAndKeepsTheStandIn) {
    Rig rig;
    rig.settings.FloatIcon = 1;
    Minimize(rig);
    rig.controller.RestoreRequest(RestoreFrom::Elsewhere);
    EXPECT_TRUE(rig.surface.visible);
    EXPECT_TRUE(rig.floating.open);
    EXPECT_TRUE(rig.presenter.IconicDisplayActive());
}

TEST(MinimizedDisplay, HiddenBehindTheStandInTheMainDisplaysRestUntilTheWindowIsBack) {
    for (const int32_t floatIcon : {1, 2}) {
        SCOPED_TRACE(floatIcon);
        Rig rig;
        rig.settings.FloatIcon = floatIcon;
        rig.settings.SessMode = 1;
        rig.engine.StartStopCommand();
        const int leftDraws = rig.surface.TimeOf(DisplaySide::Left).draws;
        const int rightDraws = rig.surface.TimeOf(DisplaySide::Right).draws;
        Minimize(rig);
        rig.RunFor(3);
        EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Left).draws, leftDraws);
        EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Right).draws, rightDraws);
        EXPECT_EQ(floatIcon == 1 ? rig.floating.time : rig.tray.tip,
                  floatIcon == 1 ? " 00:00:03" : "Connection 1: 00:00:03 Session");
        // Once per new text, not once per refresh.
        EXPECT_EQ(rig.floating.draws + static_cast<int>(rig.tray.calls.size()),
                  floatIcon == 1 ? 4 : 5);

        rig.controller.RestoreRequest(RestoreFrom::MinimizedDisplay);
        // The resting display must catch up during the restore itself, before another tick.
        // Otherwise the window would come back with an old time.
        EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Left).text, " 00:00:03");
        rig.Tick();
        EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Left).text, " 00:00:04");
    }
}

TEST(MinimizedDisplay, ANewIconKindTakesTheTrayIconAwayAndBringsItBackWithItsTip) {
    Rig rig;
    rig.settings.FloatIcon = 2;
    rig.settings.IconMode = 0;
    // 600 tenths are one minute. The timer is not started, so the tip reads 00:01:00 throughout
    // and only the warning can change the icon.
    rig.Setup().TotalTime = 600;
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnTtlData = 1;
    Minimize(rig);
    // Drops the calls made by the minimize, so the list below holds nothing but the change of
    // icon.
    rig.tray.calls.clear();
    // An icon that cannot be loaded leaves the tray icon as it is.
    rig.surface.iconsLoad = false;
    rig.Tick();  // finds the warning, but its icon does not load
    rig.Tick();  // nor at the next tick
    // Not even a "remove" may appear: the new icon has to be loaded before the old one is taken
    // away, or a failed load would leave the tray empty.
    EXPECT_TRUE(rig.tray.calls.empty());
    EXPECT_TRUE(rig.tray.shown);

    rig.surface.iconsLoad = true;
    rig.Tick();
    // The time has not changed, yet the tip is sent again, because the icon was removed and added
    // anew. The order matters too, as a tip needs an icon to belong to.
    EXPECT_EQ(rig.tray.calls,
              (std::vector<std::string>{"remove", "add 3", "tip Connection 1: 00:01:00 Total"}));
    EXPECT_EQ(rig.tray.icon, IconKind::Warning);
}

// The help promises the setup and the time; the tray shows 63 characters, and a title that
// does not fit gives way to the time, cut between characters.
TEST(MinimizedDisplay, TheTrayTipNamesTheSetupAndKeepsTheTimeWithinTheLimit) {
    // The ending ": 00:00:02 Session" takes 18 of the 63 characters, which leaves 45 for the
    // title, so 45 of the 70 letters remain.
    const std::string longTitle(70, 'x');
    // The first letter takes two bytes in UTF-8. The limit counts characters, so this title also
    // keeps 45 of them, the wide letter and 44 others.
    const std::string wideTitle = "Ü" + std::string(60, 'y');
    const struct {
        std::string title;
        int16_t roundupSec;
        std::string tip;
    } cases[] = {
        {"ISP", 0, "ISP: 00:00:02 Session"},
        {"", 0, "00:00:02 Session"},
        {longTitle, 0, std::string(45, 'x') + ": 00:00:02 Session"},
        {wideTitle, 0, "Ü" + std::string(44, 'y') + ": 00:00:02 Session"},
        // The countdown is a line of its own, which the limit leaves alone.
        {"ISP", 60, "ISP: 00:00:02 Session\nnext unit in 0:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Rig rig;
        rig.settings.FloatIcon = 2;
        rig.settings.IconMode = 1;
        rig.settings.SessMode = 1;
        // An empty title also drops the colon and the space, so the tip begins with the time.
        rig.Setup().Title = c.title;
        rig.Setup().RoundupSec = c.roundupSec;
        rig.engine.StartStopCommand();
        Minimize(rig);
        rig.RunFor(2);
        EXPECT_EQ(rig.tray.tip, c.tip);
    }
}

TEST(MinimizedDisplay, TheFloatingTimeIsRedWhileAWarningIsActive) {
    Rig rig;
    rig.settings.FloatIcon = 1;
    rig.settings.IconMode = 0;
    // One minute to begin with, and each of the three ticks below adds a second, which gives the
    // 00:01:03 at the end.
    rig.Setup().TotalTime = 600;
    rig.engine.StartStopCommand();
    Minimize(rig);
    rig.Tick();
    EXPECT_FALSE(rig.floating.warning);
    // The setup changes while the floating window is already open, and the next tick has to notice
    // it without a new minimize.
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnTtlData = 1;
    rig.Tick();
    EXPECT_TRUE(rig.floating.warning);
    // A limit far above the counter ends the warning, so the red must follow the present state and
    // not stay once it was set.
    rig.Setup().WarnTtlData = 36000;
    rig.Tick();
    EXPECT_FALSE(rig.floating.warning);
    EXPECT_EQ(rig.floating.time, " 00:01:03");
}

TEST(MinimizedDisplay, TheFloatingCaptionNamesTheFollowedCounter) {
    const struct {
        // IconMode decides which of the next two counts: SessMode when it is 1, DisplayMode when
        // it is 0. The last two rows differ only in PrimeEnable: prime time is followed when the
        // setup has it, otherwise the total.
        int32_t iconMode, sessMode, displayMode, primeEnable;
        const char* caption;
    } cases[] = {
        {1, 1, 1, 0, "Session"},
        {1, 0, 1, 0, "Today"},
        {0, 1, 0, 0, "Total"},
        {0, 1, 0, 1, "Prime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Rig rig;
        rig.settings.FloatIcon = 1;
        rig.settings.IconMode = c.iconMode;
        rig.settings.SessMode = c.sessMode;
        rig.settings.DisplayMode = c.displayMode;
        rig.Setup().PrimeEnable = c.primeEnable;
        Minimize(rig);
        EXPECT_EQ(rig.floating.caption, c.caption);
    }
}

TEST(MinimizedDisplay, AFloatingWindowThatCannotBeMadeIsSaidAndTheWindowComesBack) {
    Rig rig;
    rig.settings.FloatIcon = 1;
    // The window refuses to open, after the main window was already asked to give way to it.
    rig.floating.opens = false;
    Minimize(rig);
    EXPECT_EQ(rig.boxes.texts, std::vector<std::string>{"Could Not Create Dialog"});
    EXPECT_FALSE(rig.presenter.IconicDisplayActive());
    EXPECT_TRUE(rig.surface.visible);
}

}  // namespace
}  // namespace dialtally
