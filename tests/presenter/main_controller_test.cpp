/*
 * Checks how the controller turns the user's actions and outside events into changes of settings,
 * questions and drawing. Each test calls it as the window would, then reads the settings, the
 * recorded message boxes and the recording surface. Questions are answered from a list prepared
 * beforehand, and exits and hang-ups are counted by fakes, so nothing really closes.
 */
#include "presenter/main_controller.h"

#include <gtest/gtest.h>

#include "tests/presenter/presented_rig.h"
#include "tests/support/recording_surface.h"

namespace dialtally {
namespace {

using Rig = testing::PresentedRig<testing::RecordingSurface>;

TEST(MainController, BoxClicksChooseTheFollowedDisplayThenWhatItShows) {
    Rig rig;
    rig.settings.SessMode = 0;
    rig.settings.DisplayMode = 1;
    rig.settings.IconMode = 1;
    // The left box is the followed one at the start, and one rig serves the whole list, so each
    // click begins where the one before it ended.
    const struct {
        DisplaySide box;
        bool primeEnabled;
        const char* left;
        const char* right;
    } clicks[] = {
        {DisplaySide::Right, false, "Today Time", "[Total Time]"},
        {DisplaySide::Right, false, "Today Time", "[Total Time]"},  // no prime time to switch to
        {DisplaySide::Right, true, "Today Time", "[Prime Time]"},
        {DisplaySide::Right, true, "Today Time", "[Total Time]"},
        {DisplaySide::Left, true, "[Today Time]", "Total Time"},
        {DisplaySide::Left, true, "[Session Time]", "Total Time"},
        {DisplaySide::Left, true, "[Today Time]", "Total Time"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::string(c.left) + " / " + c.right);
        rig.Setup().PrimeEnable = c.primeEnabled ? 1 : 0;
        // A click on the box that is not followed only moves the choice there. A click on the
        // followed one switches its counter, as the third and fourth do between prime time and
        // total.
        rig.controller.BoxClicked(c.box);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Left).text, c.left);
        EXPECT_EQ(rig.surface.CaptionOf(DisplaySide::Right).text, c.right);
        EXPECT_EQ(rig.presenter.SelectedDisplay(), c.box);
    }
    EXPECT_EQ(rig.settings.IconMode, 1);
    EXPECT_EQ(rig.settings.SessMode, 0);
}

TEST(MainController, ExitAsksWhereItMust) {
    // An open connection is asked about even with exitPrompt 0, and with exitPrompt 1 its question
    // replaces the ordinary one. Hanging up follows a yes only, so a refused exit leaves the
    // connection alone.
    const struct {
        bool connection;
        int32_t exitPrompt;
        std::deque<bool> answers;
        const char* asked;
        bool exits;
        int hangUps;
    } cases[] = {
        {false, 0, {}, nullptr, true, 0},
        {false, 1, {false}, "EXIT Clicked", false, 0},
        {false, 1, {true}, "EXIT Clicked", true, 0},
        {true, 0, {false}, "DUN Session In Progress", false, 0},
        {true, 1, {true}, "DUN Session In Progress", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked != nullptr ? c.asked : "no question");
        Rig rig;
        rig.carrier.connection = c.connection;
        rig.settings.ExitPrompt = c.exitPrompt;
        rig.boxes.answers = c.answers;
        rig.controller.ExitCommand();
        EXPECT_EQ(rig.host.exits, c.exits ? 1 : 0);
        EXPECT_EQ(rig.carrier.hangUps, c.hangUps);
        // The whole list of captions is compared, which also rules out a second question.
        const std::vector<std::string> asked =
            c.asked != nullptr ? std::vector<std::string>{c.asked} : std::vector<std::string>{};
        EXPECT_EQ(rig.boxes.captions, asked);
    }
}

TEST(MainController, AnUnsolicitedDialMessageOnlyWithoutAConnectDialog) {
    Rig rig;
    rig.controller.UnsolicitedDialEvent(DialError::DeviceError);
    ASSERT_EQ(rig.boxes.texts.size(), 1U);
    EXPECT_EQ(rig.boxes.captions[0], "RAS MESSAGE RECEIVED");
    EXPECT_EQ(rig.boxes.texts[0], "Unsolicited RAS Message Received [651]");
    rig.connectDialog.active = true;
    rig.controller.UnsolicitedDialEvent(DialError::DeviceError);
    // The count stays at the one box from before, so the open connect dialog kept the second event
    // from showing another.
    EXPECT_EQ(rig.boxes.texts.size(), 1U);
}

TEST(MainController, StayOnTopIsStoredAndShown) {
    Rig rig;
    for (const bool onTop : {false, true}) {
        rig.controller.SetStayOnTop(onTop);
        EXPECT_EQ(rig.settings.StayOnTop, onTop ? 1 : 0);
        EXPECT_EQ(rig.surface.onTop, onTop);
    }
}

TEST(MainController, BackFromTheIconThePrimeLampIsDrawnAgain) {
    Rig rig;
    rig.Setup().PrimeEnable = 1;
    rig.Setup().PrimeDays = 0x7F;
    // This first reading draws the lamp, so the presenter knows it as lit before the count is
    // taken.
    rig.engine.ReadIndicators();
    const int draws = rig.surface.lampDraws;
    rig.controller.WindowStateChanged(true);
    EXPECT_EQ(rig.surface.lampDraws, draws);
    rig.controller.WindowStateChanged(false);
    // The lamp's state has not changed, so this draw happens only because the return makes the
    // presenter forget what it drew.
    EXPECT_EQ(rig.surface.lampDraws, draws + 1);
    EXPECT_TRUE(rig.surface.lamps[Lamp::Prime]);
}

}  // namespace
}  // namespace dialtally
