// Checkpoints of the running session and the booking of one that a crash interrupted.
#include "log/session_recovery.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "core/calendar.h"
#include "tests/log/log_rig.h"
#include "tests/support/file_dates.h"

namespace dialtally {
namespace {

using testing::LogRig;

TEST(SessionCheckpoint, TakenAtTheStartAndAfterEachMinuteNoneWhileIdle) {
    LogRig rig;
    const CheckpointFile& file = rig.recorder.Checkpoint();
    for (int i = 0; i < 5; ++i) {
        rig.Tick();
    }
    EXPECT_FALSE(file.Read().checkpoint);

    rig.engine.StartStopCommand();
    std::vector<int32_t> written;
    for (int i = 0; i < 160; ++i) {  // 156.8 s
        rig.Tick();
        const std::optional<SessionCheckpoint> c = file.Read().checkpoint;
        ASSERT_TRUE(c);
        if (written.empty() || written.back() != c->session) {
            written.push_back(c->session);
        }
    }
    EXPECT_EQ(written, (std::vector<int32_t>{9, 617, 1225}));
    const SessionCheckpoint last = *file.Read().checkpoint;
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
    const CheckpointRead none = file.Read();
    EXPECT_FALSE(none.checkpoint);
    EXPECT_EQ(none.problem, "");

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
    // A running session's checkpoint carries no mark of a record logged.
    EXPECT_EQ(ReadFile(file.Path()).find("Logged"), std::string::npos);
    const CheckpointRead read = file.Read();
    ASSERT_TRUE(read.checkpoint);
    const SessionCheckpoint& back = *read.checkpoint;
    EXPECT_EQ(back.title, c.title);
    EXPECT_EQ(back.storedTotal, "");
    EXPECT_EQ(back.storedCalls, "7");
    EXPECT_EQ(back.total, -5000);
    EXPECT_TRUE(back.inPrimeTime);
    EXPECT_FALSE(back.logged);
    EXPECT_EQ(back.at.hour, 23);
    EXPECT_EQ(read.writtenNs, StampOf(file.Path()).modifiedNs);

    c.logged = true;
    ASSERT_TRUE(file.Write(c).ok);
    EXPECT_TRUE(file.Read().checkpoint->logged);
}

// Whatever stands where the checkpoint belongs, reading it neither waits nor passes over it in
// silence.
TEST(SessionCheckpoint, AFileThatIsNoWholeCheckpointIsAProblemToTell) {
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* reason;
    } cases[] = {
        {"cut short",
         [](const std::filesystem::path& p) { std::ofstream(p) << "[SESSION]\nSetup=2\n"; },
         "cut short"},
        {"garbage", [](const std::filesystem::path& p) { std::ofstream(p) << "\x7f\x01zz"; },
         "cut short"},
        {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
         "not a regular file"},
        {"/dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"a directory",
         [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
        {"too large",
         [](const std::filesystem::path& p) {
             std::ofstream(p) << std::string(kCheckpointFileLimit + 1, ';');
         },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const CheckpointFile file(dir.path() / "dialtally.INI");
        c.make(file.Path());
        const CheckpointRead read = file.Read();
        EXPECT_FALSE(read.checkpoint);
        EXPECT_NE(read.problem.find(file.Path().string()), std::string::npos) << read.problem;
        EXPECT_NE(read.problem.find(c.reason), std::string::npos) << read.problem;
        file.Remove();
        // Dropped, but for a directory, which is not the program's to remove.
        EXPECT_EQ(std::filesystem::is_directory(file.Path()),
                  std::string_view(c.name) == "a directory");
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(file.Path())),
                  std::string_view(c.name) == "a directory");
    }
}

// Ten minutes and a tenth into a call of "Home", whose file held 100 s and 3 calls before it.
SessionCheckpoint TenMinutesIntoACall() {
    SessionCheckpoint c;
    c.setup = 0;
    c.title = "Home";
    c.storedTotal = "100";
    c.storedCalls = "3";
    c.session = 6001;
    c.total = 7001;
    c.today = 6001;
    c.prime = 6001;
    c.totalCalls = 4;
    c.callsToday = 1;
    c.at = {.year = 126, .month = 11, .mday = 22, .hour = 10, .minute = 11, .second = 5};
    c.todayDay = NormalizedDayNumber(126, 11, 22);
    c.inPrimeTime = true;
    return c;
}

const ProfileDocument kStored = ProfileDocument::Parse(
    "[CONNECT1]\nTitle=Home\nTotalTime=100\nTotalCalls=3\n[CONNECT2]\nTitle=Work\n");

// Written as it was taken, and found at the next start a minute later.
CheckpointMoments MomentsOf(const SessionCheckpoint& c) {
    const int64_t written = testing::LocalEpochSeconds(c.at);
    LocalTime now = c.at;
    now.minute += 1;
    return {.writtenNs = written * 1000000000, .now = now};
}

SetupTable HomeAndWork(int16_t roundupSec = 0) {
    SetupTable setups;
    setups.CreateEntry(0, "Home");
    setups.CreateEntry(1, "Work");
    setups.Entry(0).TotalTime = 1000;
    setups.Entry(0).RoundupSec = roundupSec;
    return setups;
}

TEST(SessionRecovery, BooksTheSessionOnceWhereItStillApplies) {
    const struct {
        const char* name;
        void (*change)(SessionCheckpoint&);
        int16_t roundupSec;
        bool booked;
        int32_t total, prime;
    } cases[] = {
        {"as it was", [](SessionCheckpoint&) {}, 0, true, 7001, 6001},
        {"rounded up", [](SessionCheckpoint&) {}, 60, true, 7600, 6600},
        {"outside prime time", [](SessionCheckpoint& c) { c.inPrimeTime = false; }, 60, true, 7600,
         6001},
        {"setup gone", [](SessionCheckpoint& c) { c.setup = 5; }, 0, false, 0, 0},
        {"setup renamed", [](SessionCheckpoint& c) { c.title = "Old"; }, 0, false, 0, 0},
        {"totals moved on", [](SessionCheckpoint& c) { c.storedTotal = "90"; }, 0, false, 0, 0},
        {"calls moved on", [](SessionCheckpoint& c) { c.storedCalls = "2"; }, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupTable setups = HomeAndWork(c.roundupSec);
        SessionCheckpoint checkpoint = TenMinutesIntoACall();
        c.change(checkpoint);
        const Recovery r =
            BookInterruptedSession(checkpoint, MomentsOf(checkpoint), setups, kStored);
        EXPECT_FALSE(r.refused);
        ASSERT_EQ(r.booked.has_value(), c.booked);
        if (!c.booked) {
            EXPECT_EQ(setups.Entry(0).TotalTime, 1000);
            continue;
        }
        EXPECT_EQ(setups.Entry(0).TotalTime, c.total);
        EXPECT_EQ(setups.Entry(0).PrimeData, c.prime);
        EXPECT_EQ(setups.Entry(0).TotalCalls, 4);
        EXPECT_EQ(r.booked->record.total, c.total);
        EXPECT_EQ(r.booked->record.calls, 4);
        EXPECT_NE(r.booked->message.find("\"Home\" interrupted at 2026-12-22 10:11:05"),
                  std::string::npos)
            << r.booked->message;
    }
}

// Only a checkpoint the program can have written is booked: a real moment between its file's
// last write and now, and counters that its session can have made of the stored ones.
TEST(SessionRecovery, ACheckpointThatCannotBeTheProgramsIsRefusedWithItsReason) {
    const struct {
        const char* name;
        void (*change)(SessionCheckpoint&, CheckpointMoments&);
        const char* refusal;  // nullptr: booked
    } cases[] = {
        {"written two seconds after its moment",
         [](SessionCheckpoint&, CheckpointMoments& m) { m.writtenNs += 2000000000; }, nullptr},
        {"found within the second it was written",
         [](SessionCheckpoint& c, CheckpointMoments& m) { m.now = c.at; }, nullptr},
        {"logged, and so written again a day later",
         [](SessionCheckpoint& c, CheckpointMoments& m) {
             c.logged = true;
             m.writtenNs += 86400LL * 1000000000;
             m.now.mday += 2;
         },
         nullptr},
        {"after a reset during the session",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.total = 3000; }, nullptr},
        {"just past midnight, the day not yet turned",
         [](SessionCheckpoint& c, CheckpointMoments&) { --c.todayDay; }, nullptr},
        {"dated in the year 2200",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.at.year = 300; },
         "dated 2200-12-22 10:11:05, which is not between"},
        {"at hour 25", [](SessionCheckpoint& c, CheckpointMoments&) { c.at.hour = 25; },
         "dated 2026-12-22 25:11:05, which is no time of day"},
        {"on the 30th of February",
         [](SessionCheckpoint& c, CheckpointMoments&) {
             c.at.month = 1;
             c.at.mday = 30;
         },
         "which is no time of day"},
        {"dated an hour before its file was written",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.at.hour -= 1; }, "not between"},
        {"dated after now",
         [](SessionCheckpoint& c, CheckpointMoments& m) { m.now = c.at, m.now.minute -= 1; },
         "not between"},
        {"a total of -2147483648",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.total = INT32_MIN; }, "counters"},
        {"a total beyond the stored one and the session",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.total += 6000; }, "counters"},
        {"more today than the session",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.today = 9000; }, "counters"},
        {"more prime time than the session",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.prime = 6100; }, "counters"},
        {"two calls more", [](SessionCheckpoint& c, CheckpointMoments&) { c.totalCalls = 5; },
         "counters"},
        {"a call count beyond 16 bits",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.callsToday = 65537; }, "counters"},
        {"no session",
         [](SessionCheckpoint& c, CheckpointMoments&) {
             c.session = 0;
             c.total = 1000;
         },
         "counters"},
        {"the day of another date",
         [](SessionCheckpoint& c, CheckpointMoments&) { c.todayDay += 3; }, "counters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupTable setups = HomeAndWork();
        setups.Entry(0).TotalReset = 2000;
        SessionCheckpoint checkpoint = TenMinutesIntoACall();
        CheckpointMoments moments = MomentsOf(checkpoint);
        c.change(checkpoint, moments);
        const Recovery r = BookInterruptedSession(checkpoint, moments, setups, kStored);
        if (c.refusal == nullptr) {
            EXPECT_FALSE(r.refused) << *r.refused;
            ASSERT_TRUE(r.booked);
            EXPECT_EQ(setups.Entry(0).TotalTime, checkpoint.total);
            continue;
        }
        EXPECT_FALSE(r.booked);
        ASSERT_TRUE(r.refused);
        EXPECT_NE(r.refused->find(c.refusal), std::string::npos) << *r.refused;
        EXPECT_EQ(setups.Entry(0).TotalTime, 1000);
        EXPECT_EQ(setups.Entry(0).TotalCalls, 0);
    }
}

}  // namespace
}  // namespace dialtally
