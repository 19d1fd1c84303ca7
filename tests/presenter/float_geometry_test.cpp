#include "presenter/float_geometry.h"

#include <gtest/gtest.h>

namespace dialtally {
namespace {

constexpr ScreenSize kScreen{1024, 768};
constexpr FloatFrame kFrame{3, 3, 18};
// A time text of 100 x 30 pixels gives a window of 106 x 54 with its title bar.
constexpr int kTextWidth = 100;
constexpr int kTextHeight = 30;

TEST(FloatGeometry, TheWindowOpensAtIconPosAsIfItHadATitleBar) {
    const struct {
        const char* iconPos;
        bool titleBar;
        WindowPointXY at;
        WindowBox box;
        const char* kept;  // what closing it at once writes back
    } cases[] = {
        {"141,159", true, {141, 159}, {141, 159, 247, 213}, "141,159"},
        {"250", true, {250, 250}, {250, 250, 356, 304}, "250,250"},
        // Lower half without a title bar: moved down by it, so the bottom edge stays.
        {"100,700", false, {100, 718}, {100, 718, 206, 754}, "100,700"},
        // Upper half, and exactly at the middle: shorter at the bottom instead.
        {"100,100", false, {100, 100}, {100, 100, 206, 136}, "100,100"},
        {"100,384", false, {100, 384}, {100, 384, 206, 420}, "100,384"},
        {"100,385", false, {100, 403}, {100, 403, 206, 439}, "100,385"},
        // Past the right or bottom edge: a pixel inside it; the box keeps the stored place.
        {"1000,100", true, {917, 100}, {1000, 100, 1106, 154}, nullptr},
        {"100,740", true, {100, 713}, {100, 740, 206, 794}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.iconPos) + (c.titleBar ? " titled" : " untitled"));
        const FloatPlacement placed =
            PlaceFloatWindow(c.iconPos, kTextWidth, kTextHeight, kFrame, kScreen, c.titleBar);
        EXPECT_EQ(placed.at, c.at);
        EXPECT_EQ(placed.box, c.box);
        if (c.kept != nullptr) {
            const WindowBox shown{placed.at.x, placed.at.y, placed.at.x + placed.box.Width(),
                                  placed.at.y + placed.box.Height()};
            EXPECT_EQ(KeptIconPos(shown, c.titleBar, kFrame.titleBar, kScreen), c.kept);
        }
    }
}

TEST(FloatGeometry, TheTitleBarToggleCountsTheMiddleAsLowerHalf) {
    const struct {
        WindowBox box;
        bool turnOn;
        WindowBox toggled;
    } cases[] = {
        {{100, 384, 206, 438}, false, {100, 402, 206, 438}},
        {{100, 383, 206, 437}, false, {100, 383, 206, 419}},
        {{100, 402, 206, 438}, true, {100, 384, 206, 438}},
        {{100, 100, 206, 136}, true, {100, 100, 206, 154}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.top);
        EXPECT_EQ(ToggledTitleBarBox(c.box, c.turnOn, kFrame.titleBar, kScreen), c.toggled);
    }
}

}  // namespace
}  // namespace dialtally
