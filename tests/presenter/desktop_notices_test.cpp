/*
 * Checks which events of a metered session reach the desktop as notices, and that each is told
 * once. The rig drives the engine through simulated seconds while a recording notifier collects
 * what would be shown. Warnings are provoked through the setup's limits, dropped connections by
 * changing the fake carrier between two runs.
 */
#include "presenter/desktop_notices.h"

#include <gtest/gtest.h>

#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

using testing::EngineRig;

// Reduces the notices to their summaries, in the order told, so one comparison checks both their
// number and their kind.
std::vector<std::string> Summaries(const EngineRig& rig) {
    std::vector<std::string> summaries;
    for (const auto& notice : rig.notifier.notices) {
        summaries.push_back(notice.summary);
    }
    return summaries;
}

TEST(DesktopNotices, AWarningIsToldOnceAsATimedSessionReachesIt) {
    EngineRig rig;
    rig.Setup().WarnEnable = 1;
    rig.Setup().WarnSessData = 600;  // one minute
    rig.engine.StartStopCommand();
    // Fifty seconds stay short of the limit; the next twenty carry the session past it.
    rig.RunFor(50);
    EXPECT_TRUE(rig.notifier.notices.empty());
    rig.RunFor(20);
    ASSERT_EQ(Summaries(rig), std::vector<std::string>{"Warning reached"});
    // At the first tick past the minute: 62 ticks of 0.98 s.
    EXPECT_EQ(rig.notifier.notices[0].body,
              "\"Connection 1\" has reached a warning, 00:01:01 into the session.");
    // The sound repeats while it stands; the desktop is told once.
    rig.RunFor(300);
    EXPECT_EQ(rig.notifier.notices.size(), 1U);
}

TEST(DesktopNotices, AWarningThatStoodBeforeTheSessionOrIsSwitchedOffIsNotTold) {
    // The two rounds silence the notice differently: in the first the total of 900 is already past
    // the limit of 600 when the session starts, in the second the limit is reached during the
    // session but notifications are off.
    for (const bool standing : {true, false}) {
        SCOPED_TRACE(standing);
        EngineRig rig;
        rig.Setup().WarnEnable = 1;
        rig.Setup().WarnTtlData = 600;
        if (standing) {
            rig.Setup().TotalTime = 900;
            // The check has to run before the session starts, so that the warning already stands
            // by then.
            rig.engine.CheckWarnings();
        } else {
            rig.settings.Notifications = 0;
        }
        rig.RunFor(5);
        rig.engine.StartStopCommand();
        rig.RunFor(90);
        // Without this the test would also pass if no warning had come up at all.
        ASSERT_TRUE(rig.State().WarningActive());
        EXPECT_TRUE(rig.notifier.notices.empty());
    }
}

// A dial-up connection whose carrier goes, in manual and in automatic mode, against the
// user's own hang-up and a carrier that stays.
TEST(DesktopNotices, OnlyATickThatHangsUpAConnectionWhoseCarrierWentTellsOfADrop) {
    struct Case {
        const char* name;
        int32_t mode;  // 1 manual, 0 automatic
        bool carrierGoes;
        bool userHangsUp;
        bool notices;
        bool told;
    };
    const Case cases[] = {
        {"manual drop", 1, true, false, true, true},
        {"automatic drop", 0, true, false, true, true},
        {"carrier stays", 1, false, false, true, false},
        {"the user hangs up", 1, false, true, true, false},
        {"notifications off", 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineRig rig;
        rig.settings.Mode = c.mode;
        rig.settings.CDExit = 0;
        rig.settings.Notifications = c.notices ? 1 : 0;
        if (c.mode == 0) {
            // Automatic mode has to be armed first; manual mode needs no such step here.
            rig.engine.ArmAtStartup();
        }
        rig.carrier.carrier = true;
        rig.carrier.connection = true;
        // These ticks see the connection with its carrier up, so that the loss below is a change
        // and not the starting state.
        rig.RunFor(10);
        if (c.carrierGoes) {
            rig.carrier.carrier = false;
        }
        if (c.userHangsUp) {
            rig.engine.HangUpConnection();
        }
        // The engine notices a lost carrier on a tick, so time must pass before the outcome is
        // read.
        rig.RunFor(10);
        // The connection ends in either case, dropped or hung up by the user, so only the notice
        // tells the two apart.
        EXPECT_EQ(rig.carrier.connection, !c.carrierGoes && !c.userHangsUp);
        if (c.told) {
            ASSERT_EQ(Summaries(rig), std::vector<std::string>{"Connection dropped"});
            EXPECT_EQ(rig.notifier.notices[0].body,
                      "The carrier of \"Connection 1\" has gone; the meter hung up.");
        } else {
            EXPECT_TRUE(rig.notifier.notices.empty());
        }
    }
}

}  // namespace
}  // namespace dialtally
