// The countdown to the next billing unit, and that it agrees with the round-up of the stop.
#include <gtest/gtest.h>

#include "core/billing_countdown.h"
#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

TEST(BillingCountdown, TimeToTheNextUnitAndItsText) {
    const struct {
        int16_t roundup;
        int32_t sessionMs;
        std::optional<int64_t> left;
        const char* text;
    } cases[] = {
        {60, 40000, 20000, "next unit in 0:20"},
        {60, 40001, 19999, "next unit in 0:20"},  // seconds rounded up
        {60, 59999, 1, "next unit in 0:01"},
        {60, 60000, 0, "next unit in 0:00"},  // on the boundary the next unit begins now
        {60, 60001, 59999, "next unit in 1:00"},
        {999, 1, 998999, "next unit in 16:39"},
        {1, 1500, 500, "next unit in 0:01"},
        {0, 40000, std::nullopt, ""},    // no round-up
        {-5, 40000, std::nullopt, ""},   // a hand-edited negative unit
        {60, 0, std::nullopt, ""},       // nothing timed yet
        {60, -30000, std::nullopt, ""},  // a session counting time left is not rounded
        {600, INT32_MAX, 600000 - INT32_MAX % 600000, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.roundup << " s, " << c.sessionMs << " ms");
        const std::optional<int64_t> left = MillisecondsToNextUnit(c.roundup, c.sessionMs);
        EXPECT_EQ(left, c.left);
        if (left && c.text != nullptr) {
            EXPECT_EQ(NextUnitText(*left), c.text);
        }
    }
}

// The session the stop books is the live session plus the countdown; the tip carries the
// countdown only while timing.
TEST(BillingCountdown, AgreesWithTheRoundUpOfTheStopAndGoesInTheTipWhileTiming) {
    for (const int seconds : {1, 40, 59, 61, 119}) {
        SCOPED_TRACE(seconds);
        testing::EngineRig rig;
        rig.Setup().RoundupSec = 60;
        rig.engine.StartStopCommand();
        rig.RunFor(seconds);
        rig.Tick(0);
        const std::optional<int64_t> left = MillisecondsToNextUnit(rig.State());
        ASSERT_TRUE(left.has_value());
        const int32_t liveMs = LiveSessionMs(rig.State());
        EXPECT_EQ(TipWithCountdown("MyISP", rig.State()), "MyISP\n" + NextUnitText(*left));
        rig.engine.StartStopCommand();
        EXPECT_EQ(int64_t{rig.State().SessionTime()} * 100, liveMs + *left);
        EXPECT_EQ(TipWithCountdown("MyISP", rig.State()), "MyISP");
    }
    testing::EngineRig noUnit;
    noUnit.engine.StartStopCommand();
    noUnit.RunFor(10);
    EXPECT_EQ(TipWithCountdown("MyISP", noUnit.State()), "MyISP");
}

}  // namespace
}  // namespace dialtally
