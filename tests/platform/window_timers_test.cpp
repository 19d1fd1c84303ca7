/*
 * Runs the Qt timers against a real event loop: a listener collects the ids it is called with, and
 * the test waits until enough have arrived or a time limit ends the wait.
 */
#include "platform/qt/qt_window_timers.h"

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

namespace dialtally {
namespace {

TEST(QtWindowTimers, DeliverTheirIdsUntilKilled) {
    struct Recorder final : TimerListener {
        void OnTimer(int id) override { fired.push_back(id); }
        std::vector<int> fired;
    } recorder;
    std::vector<int>& fired = recorder.fired;
    QtWindowTimers timers;
    ASSERT_TRUE(timers.SetTimer(1029, 5, recorder));
    ASSERT_TRUE(timers.SetTimer(1031, 5, recorder));
    // The ids arrive only while qWaitFor runs the event loop; six firings leave room for both
    // timers to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired.size() >= 6; }, 5000));
    EXPECT_NE(std::find(fired.begin(), fired.end(), 1029), fired.end());
    EXPECT_NE(std::find(fired.begin(), fired.end(), 1031), fired.end());

    timers.KillTimer(1031);
    EXPECT_FALSE(timers.IsActive(1031));
    fired.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired.size() >= 3; }, 5000));
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 1031), 0);

    // Setting an id again replaces its timer rather than adding a second one.
    timers.SetTimer(1029, 60000, recorder);
    // Firings from the 5 ms timer are dropped first; had it survived, the 50 ms wait would show
    // it.
    fired.clear();
    QTest::qWait(50);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(timers.IsActive(1029));
}

}  // namespace
}  // namespace dialtally
