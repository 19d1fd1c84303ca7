/*
 * Checks what the presenter draws on the main window: captions, times, lamps, icon, title, tips
 * and the Start/Stop text. Tests change the settings or setup, let the engine or the model act,
 * and read the result from a surface that records the drawing calls. Much of it turns on the
 * presenter remembering what it last drew: equal output is skipped, so draw counts matter as much
 * as contents. Values put straight into the rig's settings announce nothing, while changes made
 * through the model reach the presenter by themselves.
 */
#include "presenter/display_presenter.h"

#include <gtest/gtest.h>

#include "core/version.h"
#include "tests/presenter/presented_rig.h"
#include "tests/support/recording_surface.h"

namespace dialtally {
namespace {

using Rig = testing::PresentedRig<testing::RecordingSurface>;

// The Configure sheet's OK with one key changed.
void Configure(Rig& rig, int32_t GeneralSettings::*member, int32_t value) {
    // The edit is made on a copy, so the model still holds the old values when it is handed the
    // new ones and can tell what changed.
    GeneralSettings edited = rig.settings;
    edited.*member = value;
    rig.model.ApplyConfigure(edited);
}

TEST(DisplayPresenter, BoxCaptionsNameTheCountersAndMarkTheFollowedOne) {
    const struct {
        // iconMode 1 follows the left box and 0 the right, and the followed one gets the brackets.
        // sessMode picks session or today for the left; displayMode 0 asks for prime time on the
        // right, which gives way to the total when primeEnable is 0.
        int32_t iconMode, sessMode, displayMode, primeEnable;
        const char* left;
        bool leftBlue;
        const char* right;
        bool rightBlue;
    } cases[] = {
        {1, 0, 1, 0, "[Today Time]", true, "Total Time", false},
        {0, 0, 1, 0, "Today Time", false, "[Total Time]", true},
        {0, 1, 1, 0, "Session Time", false, "[Total Time]", true},
        {1, 1, 0, 1, "[Session Time]", true, "Prime Time", false},
        {1, 0, 0, 0, "[Today Time]", true, "Total Time", false},  // no prime time to show
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left + std::string(" / ") + c.right);
        Rig rig;
        rig.settings.IconMode = c.iconMode;
        rig.settings.SessMode = c.sessMode;
        rig.settings.DisplayMode = c.displayMode;
        rig.Setup().PrimeEnable = c.primeEnable;
        rig.presenter.UpdateBoxLabels();
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Left).text, c.left);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Left).highlighted, c.leftBlue);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Right).text, c.right);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Right).highlighted, c.rightBlue);
    }
}

TEST(DisplayPresenter, AWindowKeptHiddenHighlightsNoCaption) {
    Rig rig;
    // A second presenter on the rig's own account and surface, differing in its last argument,
    // which keeps the window hidden. The brackets stay in its captions; only the highlight goes.
    DisplayPresenter hidden(rig.account, rig.settings, rig.setups, rig.traffic, rig.surface,
                            rig.floating, rig.tray, rig.notices, true);
    hidden.UpdateBoxLabels();
    EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Left).text, "[Today Time]");
    EXPECT_FALSE(rig.surface.CaptionOf(DisplaySide::Left).highlighted);
    // Nor does it colour a time that has reached its warning.
    rig.Setup().WarnEnable = 1;
    // The limit is 1 and the total 5, so the warning does stand and its missing colour comes from
    // the hidden window.
    rig.Setup().WarnTtlData = 1;
    rig.Setup().TotalTime = 5;
    rig.engine.CheckWarnings();
    hidden.RefreshDisplay(DisplaySide::Right);
    EXPECT_FALSE(rig.surface.TimeOf(DisplaySide::Right).warning);
}

TEST(DisplayPresenter, ATimeIsDrawnOnlyWhenItsTextOrColourChanges) {
    Rig rig;
    rig.settings.SessMode = 1;
    rig.engine.StartStopCommand();
    const auto& left = rig.surface.TimeOf(DisplaySide::Left);
    // Starting may itself have drawn the display, so later draws are counted from here.
    const int first = left.draws;
    rig.presenter.RefreshDisplay(DisplaySide::Left);
    rig.presenter.RefreshDisplay(DisplaySide::Left);
    EXPECT_EQ(left.draws, first);
    // Ticks come at 0.98, 1.96 and 2.94 s, and each brings a new second to the text, which makes
    // three draws.
    rig.RunFor(3);
    EXPECT_EQ(left.text, " 00:00:03");  // as of the last tick, at 2.94 s
    EXPECT_EQ(left.draws, first + 3);   // once per new text
    // One more tick, too short to alter the text, must not draw.
    rig.Tick(10);
    EXPECT_EQ(left.draws, first + 3);

    rig.Setup().WarnEnable = 1;
    // A limit of a tenth of a second is long past in this session, so the next tick changes the
    // colour under the same text.
    rig.Setup().WarnSessData = 1;
    rig.Tick(0);  // its check finds the warning
    EXPECT_TRUE(left.warning);
    EXPECT_EQ(left.draws, first + 4);
}

TEST(DisplayPresenter, StartStopReadsStopWhileTimingOrArmedAndOtherwiseNamesTheMode) {
    const struct {
        int32_t mode;
        bool started;  // timing in manual mode, armed in automatic mode
        const char* text;
    } cases[] = {
        {1, false, "Start"},
        {0, false, "Auto"},
        {1, true, "Stop"},
        {0, true, "Stop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rig rig;
        rig.settings.Mode = c.mode;
        if (c.started) {
            rig.engine.StartStopCommand();
        }
        // Starting can already have written the button's text; clearing it makes sure the call
        // below is what writes it.
        rig.surface.startStop.clear();
        rig.presenter.ShowStartStopState();
        EXPECT_EQ(rig.surface.startStop, c.text);
    }
}

// Whoever changes a setting, the presenter draws what it means; a change that leaves the
// window's settings as they were draws nothing.
TEST(DisplayPresenter, TheWindowFollowsEachChangeOfItsSettings) {
    using Change = void (*)(Rig&);
    const struct {
        const char* change;
        Change make;
        DisplaySide selected;
        const char* left;  // "" where the captions were not drawn
        const char* right;
        const char* startStop;  // "" where it was not drawn
        bool onTop;
    } cases[] = {
        {"the right box's counter",
         [](Rig& r) { r.model.ChooseRightCounter(RightCounterChoice::Total); }, DisplaySide::Right,
         "Today Time", "[Total Time]", "", false},
        {"the other box followed", [](Rig& r) { r.model.FollowDisplay(FollowedDisplay::Right); },
         DisplaySide::Right, "Today Time", "[Total Time]", "", false},
        {"the followed box switched", [](Rig& r) { r.model.SwitchLeftCounter(); },
         DisplaySide::Left, "[Session Time]", "Total Time", "", false},
        {"the pin", [](Rig& r) { r.model.SetStayOnTop(true); }, DisplaySide::Left, "", "", "",
         true},
        {"Configure: automatic timing", [](Rig& r) { Configure(r, &GeneralSettings::Mode, 0); },
         DisplaySide::Left, "", "", "Auto", false},
        {"Configure: on top", [](Rig& r) { Configure(r, &GeneralSettings::StayOnTop, 1); },
         DisplaySide::Left, "", "", "", true},
        // The minimized display's kind is read as the window goes.
        {"Configure: the minimized display",
         [](Rig& r) { Configure(r, &GeneralSettings::FloatIcon, 2); }, DisplaySide::Left, "", "",
         "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Rig rig;
        // This starting state is set directly and draws nothing, so anything on the surface
        // afterwards comes from the change under test.
        rig.settings.Mode = 1;
        rig.settings.StayOnTop = 0;
        rig.settings.IconMode = 1;
        rig.settings.SessMode = 0;
        rig.settings.DisplayMode = 1;
        // In the first row the right box already shows the total, yet choosing it also makes that
        // box the followed one, so both captions are drawn anew.
        c.make(rig);
        EXPECT_EQ(rig.presenter.SelectedDisplay(), c.selected);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Left).text, c.left);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Right).text, c.right);
        EXPECT_EQ(rig.surface.startStop, c.startStop);
        EXPECT_EQ(rig.surface.onTop, c.onTop);
    }
}

TEST(DisplayPresenter, ANegativeCounterShowsItsMagnitude) {
    Rig rig;
    // Counters are in tenths of a second: 6000 make 600 s, or ten minutes, and the sign is
    // dropped.
    rig.Setup().TotalTime = -6000;
    rig.presenter.RefreshDisplay(DisplaySide::Right);
    EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Right).text, " 00:10:00");
}

TEST(DisplayPresenter, MinimizedTheTitleCarriesTheFollowedTimeUntilTheWindowIsBack) {
    Rig rig;
    // The right display is the followed one, so its total is what the title has to carry.
    rig.settings.IconMode = 0;
    // 7540 tenths are 754 s, which is 12 minutes 34 seconds.
    rig.Setup().TotalTime = 7540;
    rig.surface.minimized = true;
    rig.presenter.RefreshDisplay(DisplaySide::Right);
    // While minimized, the right display's refresh leaves the title alone even though it is the
    // followed one; the left display's refresh writes it.
    EXPECT_EQ(rig.surface.title, "");
    rig.presenter.RefreshDisplay(DisplaySide::Left);
    EXPECT_EQ(rig.surface.title, " 00:12:34 Total");
    // The box itself is not drawn while the window is minimized.
    EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Right).draws, 0);

    rig.surface.minimized = false;
    rig.presenter.RefreshDisplay(DisplaySide::Right);
    // Back from minimized, a single refresh restores the plain title and draws the time that was
    // held back.
    EXPECT_EQ(rig.surface.title, WindowTitle());
    EXPECT_EQ(rig.surface.TimeOf(DisplaySide::Right).text, " 00:12:34");
}

TEST(DisplayPresenter, LampsAreDrawnOnChangeAndAgainWhenForgotten) {
    Rig rig;
    rig.presenter.SetLamp(Lamp::Prime, true);
    rig.presenter.SetLamp(Lamp::Prime, true);
    rig.presenter.SetLamp(Lamp::Carrier, false);
    // The repeated Prime is skipped, but the first Carrier is drawn although it is off, because
    // nothing was known of that lamp yet.
    EXPECT_EQ(rig.surface.lampDraws, 2);
    rig.presenter.ForgetPrimeLamp();
    // The same state as before is drawn again, since the presenter no longer knows what the lamp
    // shows.
    rig.presenter.SetLamp(Lamp::Prime, true);
    EXPECT_EQ(rig.surface.lampDraws, 3);
    EXPECT_TRUE(rig.surface.lamps[Lamp::Prime]);
}

TEST(DisplayPresenter, TheIconFollowsPrimeTimeAndWarnings) {
    const struct {
        // warnTotal serves as both the switch and the limit: at 1 the total of 5 is past it. The
        // last row has prime time on as well and shows that the warning wins.
        int32_t primeEnable, primeDays, warnTotal;
        IconKind icon;
    } cases[] = {
        {0, 0, 0, IconKind::Plain},
        {1, 0x7F, 0, IconKind::PrimeOn},
        {1, 0, 0, IconKind::PrimeOff},
        {1, 0x7F, 1, IconKind::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        Rig rig;
        SetupEntry& setup = rig.Setup();
        setup.PrimeEnable = c.primeEnable;
        setup.PrimeDays = c.primeDays;
        setup.WarnEnable = c.warnTotal;
        setup.WarnTtlData = c.warnTotal;
        setup.TotalTime = 5;
        // The icon is chosen from what the engine last found, so both checks must run before the
        // update.
        rig.engine.DayCheck();
        rig.engine.CheckWarnings();
        rig.presenter.UpdateWindowIcon();
        EXPECT_EQ(rig.presenter.ShownIcon(), c.icon);
        EXPECT_EQ(rig.surface.icon, c.icon);
    }
}

TEST(DisplayPresenter, AnIconThatCannotBeLoadedIsTriedAgain) {
    Rig rig;
    rig.Setup().PrimeEnable = 1;
    rig.surface.iconsLoad = false;
    rig.presenter.UpdateWindowIcon();
    // A failed load leaves the remembered icon as it was, so the next update still sees a
    // difference and tries once more.
    EXPECT_EQ(rig.presenter.ShownIcon(), IconKind::Plain);
    rig.surface.iconsLoad = true;
    rig.presenter.UpdateWindowIcon();
    EXPECT_EQ(rig.presenter.ShownIcon(), IconKind::PrimeOff);
}

TEST(DisplayPresenter, TheSessionDisplayTellsWhenTheNextBillingUnitStarts) {
    Rig rig;
    rig.settings.SessMode = 1;  // the left display shows the session
    rig.Setup().RoundupSec = 60;
    rig.presenter.RefreshDisplay(DisplaySide::Left);
    EXPECT_EQ(rig.surface.tips[0], "");  // nothing while not timing
    rig.engine.StartStopCommand();
    // Forty ticks of 0.98 s reach 39.2 s; the first unit ends at 60 s, so 20.8 s remain, shown as
    // 0:21.
    rig.RunFor(40);
    EXPECT_EQ(rig.surface.tips[0], "next unit in 0:21");  // as of the last tick, at 39.2 s
    EXPECT_EQ(rig.surface.tips[1], "");                   // the total's display says nothing
    rig.engine.StartStopCommand();
    // Stopping clears the tip by itself, with no refresh asked for here.
    EXPECT_EQ(rig.surface.tips[0], "");
}

}  // namespace
}  // namespace dialtally
