// Checkpoints of the running session and the booking of one that a crash interrupted.
#include "log/session_recovery.h"

#include <gtest/gtest.h>

#include "tests/log/log_rig.h"

namespace dialtally {
namespace {

using testing::LogRig;

TEST(SessionCheckpoint, TakenAtTheStartAndAfterEachMinuteNoneWhileIdle) {
    LogRig rig;
    const CheckpointFile& file = rig.recorder.Checkpoint();
    for (int i = 0; i < 5; ++i) {
        rig.Tick();
    }
    EXPECT_FALSE(file.Read());

    rig.engine.StartStopCommand();
    std::vector<int32_t> written;
    for (int i = 0; i < 160; ++i) {  // 156.8 s
        rig.Tick();
        const std::optional<SessionCheckpoint> c = file.Read();
        ASSERT_TRUE(c);
        if (written.empty() || written.back() != c->session) {
            written.push_back(c->session);
        }
    }
    EXPECT_EQ(written, (std::vector<int32_t>{9, 617, 1225}));
    const SessionCheckpoint last = *file.Read();
    EXPECT_EQ(last.title, "Connection 1");
    EXPECT_EQ(last.totalCalls, 1);
    EXPECT_EQ(last.total, 1225);

    rig.engine.StartStopCommand();
    EXPECT_FALSE(std::filesystem::exists(file.Path()));
}

TEST(SessionCheckpoint, ReadsBackWholeOrNotAtAll) {
    TempDir dir;
    const CheckpointFile file(dir.path() / "dialtally.INI");
    EXPECT_EQ(file.Path().filename(), "dialtally.INI.SESSION");
    SessionCheckpoint c;
    c.setup = 2;
    c.title = " Work \"ISP\" ";
    c.storedTotal = "";
    c.storedCalls = "7";
    c.session = 610;
    c.total = -5000;
    c.inPrimeTime = true;
    c.at.hour = 23;
    ASSERT_TRUE(file.Write(c).ok);
    const std::optional<SessionCheckpoint> back = file.Read();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, c.title);
    EXPECT_EQ(back->storedTotal, "");
    EXPECT_EQ(back->storedCalls, "7");
    EXPECT_EQ(back->total, -5000);
    EXPECT_TRUE(back->inPrimeTime);
    EXPECT_EQ(back->at.hour, 23);

    // Cut short by the disk, a checkpoint is no checkpoint.
    std::ofstream(file.Path()) << "[SESSION]\nSetup=2\nTitle=\"x\"\n";
    EXPECT_FALSE(file.Read());
}

TEST(SessionRecovery, BooksTheSessionOnceWhereItStillApplies) {
    const ProfileDocument stored = ProfileDocument::Parse(
        "[CONNECT1]\nTitle=Home\nTotalTime=100\nTotalCalls=3\n[CONNECT2]\nTitle=Work\n");
    SessionCheckpoint base;
    base.setup = 0;
    base.title = "Home";
    base.storedTotal = "100";
    base.storedCalls = "3";
    base.session = 610;
    base.total = 1610;
    base.today = 610;
    base.prime = 610;
    base.totalCalls = 4;
    base.callsToday = 1;
    base.inPrimeTime = true;
    const struct {
        const char* name;
        void (*change)(SessionCheckpoint&);
        int16_t roundupSec;
        bool booked;
        int32_t total, prime;
    } cases[] = {
        {"as it was", [](SessionCheckpoint&) {}, 0, true, 1610, 610},
        {"rounded up", [](SessionCheckpoint&) {}, 60, true, 2200, 1200},
        {"outside prime time", [](SessionCheckpoint& c) { c.inPrimeTime = false; }, 60, true, 2200,
         610},
        {"setup gone", [](SessionCheckpoint& c) { c.setup = 5; }, 0, false, 0, 0},
        {"setup renamed", [](SessionCheckpoint& c) { c.title = "Old"; }, 0, false, 0, 0},
        {"totals moved on", [](SessionCheckpoint& c) { c.storedTotal = "90"; }, 0, false, 0, 0},
        {"calls moved on", [](SessionCheckpoint& c) { c.storedCalls = "2"; }, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupTable setups;
        setups.CreateEntry(0, "Home");
        setups.CreateEntry(1, "Work");
        setups.Entry(0).TotalTime = 1000;
        setups.Entry(0).RoundupSec = c.roundupSec;
        SessionCheckpoint checkpoint = base;
        c.change(checkpoint);
        const std::optional<RecoveredSession> r =
            BookInterruptedSession(checkpoint, setups, stored);
        ASSERT_EQ(r.has_value(), c.booked);
        if (!c.booked) {
            EXPECT_EQ(setups.Entry(0).TotalTime, 1000);
            continue;
        }
        EXPECT_EQ(setups.Entry(0).TotalTime, c.total);
        EXPECT_EQ(setups.Entry(0).PrimeData, c.prime);
        EXPECT_EQ(setups.Entry(0).TotalCalls, 4);
        EXPECT_EQ(r->record.total, c.total);
        EXPECT_EQ(r->record.calls, 4);
        EXPECT_NE(r->message.find("\"Home\" interrupted at 1900-01-01 00:00:00"), std::string::npos)
            << r->message;
    }
}

}  // namespace
}  // namespace dialtally
