// The pace forecast: its target from the setup, and when the pace since the reset reaches it.
#include <gtest/gtest.h>

#include "core/pace_forecast.h"

namespace dialtally {
namespace {

constexpr int64_t kDay = 86400;
constexpr int32_t kHour = 36000;  // tenths

TEST(PaceForecast, TheTargetIsTheTotalWarningElseTheEndOfTheTimeLeft) {
    SetupEntry s;
    EXPECT_FALSE(PaceTargetOf(s).has_value());
    s.WarnTtlData = 10 * kHour;
    EXPECT_FALSE(PaceTargetOf(s).has_value());  // warnings off
    s.WarnEnable = 1;
    ASSERT_TRUE(PaceTargetOf(s).has_value());
    EXPECT_EQ(PaceTargetOf(s)->goal, PaceGoal::TotalWarning);
    EXPECT_EQ(PaceTargetOf(s)->total, 10 * kHour);
    s.WarnTtlData = -kHour;  // warn with an hour left, as the warning check does
    EXPECT_EQ(PaceTargetOf(s)->total, -kHour - 5);
    s.TotalReset = -20 * kHour;
    EXPECT_EQ(PaceTargetOf(s)->goal, PaceGoal::TotalWarning);  // the warning comes first
    s.WarnEnable = 0;
    EXPECT_EQ(PaceTargetOf(s)->goal, PaceGoal::TimeLeftUsedUp);
    EXPECT_EQ(PaceTargetOf(s)->total, 0);
}

TEST(PaceForecast, WhenThePaceReachesTheTarget) {
    // One hour a day from day 0; twenty hours is the warning.
    const std::vector<PacePoint> tenDays{{0, 0}, {5 * kDay, 5 * kHour}, {9 * kDay, 9 * kHour}};
    const PaceTarget warning{PaceGoal::TotalWarning, 20 * kHour};
    const struct {
        const char* what;
        std::vector<PacePoint> history;
        int sessions;
        int64_t now;
        int32_t live;
        PaceTarget target;
        std::optional<int64_t> expected;
    } cases[] = {
        {"an hour a day, ten to go", tenDays, 3, 10 * kDay, 10 * kHour, warning, 20 * kDay},
        {"the live total counts", tenDays, 3, 10 * kDay, 12 * kHour, warning,
         10 * kDay + 8 * 10 * kDay / 12},
        {"time left counting up to 0",
         {{0, -30 * kHour}, {2 * kDay, -28 * kHour}},
         3,
         4 * kDay,
         -26 * kHour,
         {PaceGoal::TimeLeftUsedUp, 0},
         30 * kDay},
        {"two sessions are too few", tenDays, 2, 10 * kDay, 10 * kHour, warning, std::nullopt},
        {"less than three days", tenDays, 3, 3 * kDay - 1, 10 * kHour, warning, std::nullopt},
        {"no history", {}, 3, 10 * kDay, 10 * kHour, warning, std::nullopt},
        {"no growth", tenDays, 3, 10 * kDay, 0, warning, std::nullopt},
        {"already reached", tenDays, 3, 10 * kDay, 20 * kHour, warning, std::nullopt},
        {"too far off",
         tenDays,
         3,
         10 * kDay,
         10 * kHour,
         {PaceGoal::TotalWarning, INT32_MAX},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ForecastMoment(c.history, c.sessions, c.now, c.live, c.target), c.expected);
    }
}

TEST(PaceForecast, Texts) {
    EXPECT_EQ(PaceText(PaceGoal::TotalWarning, "24.12.26"),
              "at this pace the total time warning is reached on 24.12.26");
    EXPECT_EQ(PaceText(PaceGoal::TimeLeftUsedUp, "24.12.26"),
              "at this pace the time left is used up on 24.12.26");
}

}  // namespace
}  // namespace dialtally
