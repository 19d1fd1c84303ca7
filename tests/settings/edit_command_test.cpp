// The Edit command around its sheet: the password gate, the setup copied to the pages and
// back, a new setup from the placeholder, Delete, and the page the sheet opens at.
#include "settings/edit_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/lock_password.h"
#include "core/duration.h"
#include "tests/settings/scripted_prompt.h"
#include "tests/support/arranged_settings.h"
#include "tests/support/fake_time.h"

namespace dialtally::testing {
namespace {

using namespace std::string_literals;

// Host calls are written down as short texts, so a test can compare what was called, with which
// arguments and in what order. The scripted sheet writes into the same vector, which shows whether
// a call came before or after the sheet ran.
class RecordingHost final : public EditHost {
  public:
    bool Timing() const override { return timing; }
    int32_t SessionTime() const override { return sessionTime; }
    LocalTime Now() const override { return now; }
    void KeepOnTop(bool onTop) override { events.push_back("KeepOnTop " + Flag(onTop)); }
    void ShowStayOnTop(bool onTop) override { events.push_back("ShowStayOnTop " + Flag(onTop)); }
    void MoveDialPassword(std::string_view oldTitle, std::string_view oldEntry,
                          std::string_view newTitle, std::string_view newEntry) override {
        events.push_back("Move " + std::string(oldTitle) + "/" + std::string(oldEntry) + " " +
                         std::string(newTitle) + "/" + std::string(newEntry));
    }
    void ForgetDialPassword(std::string_view title, std::string_view entry) override {
        events.push_back("Forget " + std::string(title) + "/" + std::string(entry));
    }
    void SetupEdited(int32_t time) override { events.push_back("Edited "s + std::to_string(time)); }
    // The number is the index of the last real setup before the deletion: "Deleted 3" with four
    // setups, "Deleted 31" with 32.
    void SetupDeleted(int formerLastSection) override {
        events.push_back("Deleted "s + std::to_string(formerLastSection));
    }

    bool timing = false;
    int32_t sessionTime = 0;
    LocalTime now;
    std::vector<std::string> events;

  private:
    static std::string Flag(bool on) { return on ? "1" : "0"; }
};

// A sheet that answers from a script: what the user left on the pages, Delete, or Cancel.
class ScriptedSheet final : public EditSheetRunner {
  public:
    explicit ScriptedSheet(std::vector<std::string>& events) : events_(events) {}
    // The opening page is recorded before turnTo can replace it, and the values are kept before
    // the script edits them, so both show what the command passed in. Delete is tested first and
    // returns the values unedited. Without a script the result is empty, which the command takes
    // as Cancel.
    std::optional<EditOutcome> Run(const SetupEdit& values, bool isNew, const std::string& caption,
                                   int& startPage) override {
        events_.push_back("Run " + caption + " at "s + std::to_string(startPage) +
                          (isNew ? " new" : ""));
        given = values;
        // Done before the outcome is decided, so the page changes even when the run ends in Delete
        // or Cancel.
        if (turnTo) {
            startPage = *turnTo;
        }
        if (deleteRequested) {
            return EditOutcome{values, true};
        }
        if (!edit) {
            return std::nullopt;
        }
        EditOutcome outcome{values, false};
        edit(outcome.values);
        return outcome;
    }
    std::function<void(SetupEdit&)> edit;  // empty: Cancel
    bool deleteRequested = false;
    std::optional<int> turnTo;
    std::optional<SetupEdit> given;

  private:
    std::vector<std::string>& events_;
};

// Members are built in declaration order. The sheet needs host.events, and the command needs the
// model, the table, the host, the prompt and the sheet, so it has to stay last.
class EditCommandTest : public ::testing::Test {
  protected:
    EditCommandTest() {
        // The totals differ so that a copy from the wrong setup shows: index 1 holds 72000 tenths
        // of a second, which is two hours, and 2 calls.
        for (int i = 0; i < 4; ++i) {
            SetupEntry& setup = setups.CreateEntry(i, "Setup "s + std::to_string(i + 1));
            setup.TotalTime = (i + 1) * 36000;
            setup.TotalCalls = static_cast<int16_t>(i + 1);
        }
        setups.AppendPlaceholder();
        // With this at 0 the command sends neither KeepOnTop nor ShowStayOnTop, so the sheet's
        // "Run" is the first event. Tests that read events by index or count them depend on it.
        settings.StayOnTop = 0;
        FakeTime thursday;
        // 24 December 2026 is a Thursday, which the weekly reset test counts from.
        thursday.Set(2026, 12, 24, 12);
        host.now = thursday.LocalNow();
    }
    void Choose(int index) { setups.SetCurrentSetup(index); }

    ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    SetupTable setups;
    RecordingHost host;
    ScriptedSheet sheet{host.events};
    ScriptedPrompt prompt;
    EditCommand command{model, setups, host, prompt, sheet};
};

TEST_F(EditCommandTest, ThePasswordGateEndsSilentlyUnlessThePasswordMatchesExactly) {
    settings.P2 = 1;
    settings.P3 = LockPassword::Hash("Secret");
    // A script that changes nothing still means OK, so a false result below comes from the gate
    // and not from a cancelled sheet.
    sheet.edit = [](SetupEdit&) {};
    // One answer differs from the password in case alone, the other is a prompt left without an
    // answer. Neither may leave an event, not even a sheet that ran.
    for (const std::optional<std::string>& typed :
         {std::optional<std::string>("secret"), std::optional<std::string>()}) {
        prompt.answer = typed;
        EXPECT_FALSE(command.Run());
    }
    EXPECT_TRUE(host.events.empty());
    prompt.answer = "Secret";
    EXPECT_TRUE(command.Run());
    settings.P2 = 0;
    settings.P1 = 1;
    EXPECT_TRUE(command.Run());
    // Two refused runs and one accepted run make three questions; the fourth run opened the sheet
    // without asking.
    EXPECT_EQ(prompt.asked, 3) << "the Configure lock does not guard the Edit sheet";
}

TEST_F(EditCommandTest, NothingOpensWhileTiming) {
    host.timing = true;
    // The sheet would answer OK, so false means that the command stopped before running it.
    sheet.edit = [](SetupEdit&) {};
    EXPECT_FALSE(command.Run());
    EXPECT_TRUE(host.events.empty());
}

// No script is set, so the run ends in Cancel and returns false. What the command passed in is
// still held in sheet.given.
TEST_F(EditCommandTest, TheSetupIsCopiedToThePages) {
    Choose(1);
    SetupEntry& setup = setups.Entry(1);
    setup.LaunchNormPgm = 0;
    setup.LaunchProgram = "Mobile";
    setup.ResetMode = 1;
    // In mode 1 this counts minutes after midnight: 510 = 8 * 60 + 30, shown as " 08:30".
    setup.ResetData = 510;
    setup.PrimeDays = 0x2A;
    setup.PrimeEnd[3] = 640000;
    host.sessionTime = 1234;
    settings.AllDaysSame = 1;
    setups.Entry(1).Title = std::string(40, 'T');
    EXPECT_FALSE(command.Run());
    ASSERT_TRUE(sheet.given);
    const SetupEdit& v = *sheet.given;
    EXPECT_EQ(v.position, 2);
    // The copy is cut to the 31 characters the General page accepts, while the caption checked
    // below carries the whole title of 40.
    EXPECT_EQ(v.Title, std::string(31, 'T'));
    EXPECT_EQ(v.LaunchNormPgm, 0);
    EXPECT_EQ(v.LaunchProgram, "Mobile");
    EXPECT_EQ(v.ResetMode, 1);
    EXPECT_EQ(v.resetText, " 08:30");
    EXPECT_EQ(v.PrimeDays, 0x2Au);
    EXPECT_EQ(v.PrimeEnd[3], 640000);
    EXPECT_EQ(v.TotalTime, 72000);
    // The session time comes from the host, not from the setup, and after OK it goes back there
    // through SetupEdited.
    EXPECT_EQ(v.SessionTime, 1234);
    EXPECT_EQ(v.TotalCalls, 2);
    EXPECT_EQ(v.AllDaysSame, 1);
    EXPECT_EQ(host.events.front(), "Run " + std::string(40, 'T') + " Setup at 0");
}

TEST_F(EditCommandTest, OkCopiesThePagesBackAsTheRulesSay) {
    Choose(2);
    SetupEntry& setup = setups.Entry(2);
    setup.LaunchProgram = "/usr/bin/xterm";
    setup.BatchFile = "/home/u/start.cba";
    // 17, 9999 and 777 are marks: if OK recalculated the reset or the day without being asked to,
    // they would be gone.
    setup.ResetData = 17;
    setup.ResetDay = 9999;
    setup.TodayDOY = 777;
    sheet.edit = [](SetupEdit& v) {
        v.Title = "Office";
        v.LaunchProgram.clear();
        v.BatchFile.clear();
        v.LaunchNormPgm = -1;
        v.ResetMode = -1;
        v.resetText = "Monday";
        // A week needs seven bits, so the eighth has to be dropped: 0xFF comes back as 0x7F.
        v.PrimeDays = 0xFFu;
        v.PrimeStart[0] = 288000;
        // 100 hours are 360000 seconds, or 3600000 in the stored tenths.
        v.TotalTime = *ParseDuration("100:00:00");
        v.SessionTime = 600;
        // The member has 16 bits, so a count above 32767 wraps: 40000 - 65536 = -25536.
        v.TotalCalls = static_cast<int16_t>(40000);
        v.RoundupSec = 30;
        v.AllDaysSame = 0;
    };
    // This flag lives in the general settings and not in the setup, so OK has to write it to a
    // second place.
    settings.AllDaysSame = 1;
    EXPECT_TRUE(command.Run());
    EXPECT_EQ(setups.Title(2), "Office");
    EXPECT_EQ(setup.LaunchProgram, "/usr/bin/xterm") << "an emptied program text keeps it";
    EXPECT_EQ(setup.BatchFile, "") << "an emptied batch list removes it";
    EXPECT_EQ(setup.LaunchNormPgm, -1);
    EXPECT_EQ(setup.ResetMode, -1);
    EXPECT_EQ(setup.ResetData, 17) << "no mode chosen leaves the reset as it was";
    EXPECT_EQ(setup.ResetDay, 9999);
    EXPECT_EQ(setup.PrimeDays, 0x7Fu);
    EXPECT_EQ(setup.PrimeStart[0], 288000);
    EXPECT_EQ(setup.TotalTime, 3600000);
    EXPECT_EQ(setup.TotalCalls, -25536);
    EXPECT_EQ(setup.RoundupSec, 30);
    EXPECT_EQ(setup.TodayDOY, 777) << "what no page shows is kept";
    EXPECT_EQ(settings.AllDaysSame, 0);
    EXPECT_EQ(host.events.back(), "Edited 600");
    EXPECT_EQ(setups.Size(), 5) << "no placeholder is added after an existing setup";
}

TEST_F(EditCommandTest, AWeeklyResetTextPlacesTheFirstReset) {
    sheet.edit = [](SetupEdit& v) {
        v.ResetMode = 2;
        v.resetText = "thu";
    };
    EXPECT_TRUE(command.Run());
    EXPECT_EQ(setups.Entry(0).ResetData, 4);
    // Year 126 counts from 1900 and day 364 from zero, which gives 31 December 2026. Today is
    // already a Thursday, so the first reset falls a week later and not on the same day.
    EXPECT_EQ(setups.Entry(0).ResetDay, DayNumber(126, 364));
}

TEST_F(EditCommandTest, CancelChangesNothing) {
    const SetupEntry before = setups.Entry(0);
    settings.StayOnTop = 1;
    EXPECT_FALSE(command.Run());
    EXPECT_EQ(setups.Entry(0), before);
    EXPECT_EQ(setups.Title(0), "Setup 1");
    // The order is part of the rule: staying on top is given up before the sheet opens and comes
    // back after it, on Cancel too. No "Edited" may appear.
    EXPECT_EQ(host.events, (std::vector<std::string>{"KeepOnTop 0", "Run Setup 1 Setup at 0",
                                                     "ShowStayOnTop 1"}));
}

TEST_F(EditCommandTest, ThePlaceholderOpensFreshAndBecomesARealSetup) {
    // Index 4 is the placeholder behind the four real setups.
    Choose(4);
    setups.Entry(4).TodayDOY = 777;  // the day checks ran while the placeholder was chosen
    sheet.edit = [](SetupEdit& v) { v.TotalTime = 36000; };
    EXPECT_TRUE(command.Run());
    ASSERT_TRUE(sheet.given);
    // The suggested title takes its number from the position, 4 + 1, while the caption still shows
    // the placeholder's own title.
    EXPECT_EQ(sheet.given->Title, "Connection 5");
    EXPECT_EQ(sheet.given->LaunchNormPgm, -1);
    EXPECT_EQ(sheet.given->ResetMode, -1);
    EXPECT_EQ(sheet.given->PrimeEnd[6], 0);
    EXPECT_EQ(host.events.front(), "Run [New Entry] Setup at 0 new");
    EXPECT_EQ(setups.RealCount(), 5);
    EXPECT_EQ(setups.Title(4), "Connection 5");
    EXPECT_EQ(setups.Entry(4).LaunchNormPgm, -1);
    EXPECT_EQ(setups.Entry(4).ResetMode, -1);
    EXPECT_EQ(setups.Entry(4).TotalTime, 36000);
    EXPECT_EQ(setups.Entry(4).TodayDOY, 777) << "what no page shows is kept";
    EXPECT_TRUE(setups.IsPlaceholder(5));
    EXPECT_EQ(setups.Title(5), "[New Entry]");
}

TEST_F(EditCommandTest, TheThirtySecondSetupLeavesNoPlaceholder) {
    // Each pass turns the placeholder at the end into a real setup, 28 runs for indexes 4 to 31.
    // The last run fills the table, so no placeholder can follow it.
    for (int i = 4; i < SetupTable::kMaxEntries; ++i) {
        Choose(setups.LastIndex());
        sheet.edit = [](SetupEdit&) {};
        EXPECT_TRUE(command.Run());
    }
    EXPECT_EQ(setups.RealCount(), SetupTable::kMaxEntries);
    EXPECT_FALSE(setups.HasPlaceholder());
    EXPECT_EQ(setups.Title(31), "Connection 32");
}

TEST_F(EditCommandTest, DeleteRemovesExactlyTheCurrentSetup) {
    const struct {
        int index;
        int selected;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The copy gives the expected contents and is put back at the end of the pass, so each
        // case starts from four setups.
        SetupTable before = setups;
        host.events.clear();
        Choose(c.index);
        sheet.deleteRequested = true;
        EXPECT_TRUE(command.Run());
        EXPECT_EQ(host.events.back(), "Deleted 3");
        EXPECT_EQ(setups.RealCount(), 3);
        // The selected index stays the same and now meets whatever moved up. After deleting index
        // 3 that is the placeholder.
        EXPECT_EQ(setups.CurrentSetup(), c.selected);
        // j counts the setups that remain: for index 2, the old 0, 1 and 3 are compared with the
        // new 0, 1 and 2.
        for (int i = 0, j = 0; i < before.RealCount(); ++i) {
            if (i == c.index) {
                continue;
            }
            EXPECT_EQ(setups.Entry(j), before.Entry(i));
            EXPECT_EQ(setups.Title(j), before.Title(i));
            ++j;
        }
        EXPECT_TRUE(setups.IsPlaceholder(3));
        setups = before;
    }
}

TEST_F(EditCommandTest, DeletingTheLastOfThirtyTwoSelectsTheNewLastSetup) {
    // A full table has no placeholder that could take over the selection, so it has to step back
    // from 31 to 30.
    setups = SetupTable();
    for (int i = 0; i < SetupTable::kMaxEntries; ++i) {
        setups.CreateEntry(i, "S"s + std::to_string(i)).TotalTime = i;
    }
    Choose(31);
    sheet.deleteRequested = true;
    EXPECT_TRUE(command.Run());
    EXPECT_EQ(setups.RealCount(), 31);
    EXPECT_FALSE(setups.HasPlaceholder());
    EXPECT_EQ(setups.CurrentSetup(), 30);
    EXPECT_EQ(host.events.back(), "Deleted 31");
}

TEST_F(EditCommandTest, ADialUpPasswordFollowsItsSetup) {
    for (int i : {0, 1}) {
        setups.Entry(i).LaunchNormPgm = 0;
        setups.Entry(i).LaunchProgram = "Mobile";
        setups.Entry(i).Title = "Same";
    }
    setups.Entry(2).LaunchProgram = "/usr/bin/xterm";
    sheet.edit = [](SetupEdit& v) { v.Title = "Work"; };
    EXPECT_TRUE(command.Run());
    // Event 0 is the sheet's "Run", so a password call, if there is one, is event 1.
    EXPECT_EQ(host.events.at(1), "Move Same/Mobile Work/Mobile");

    host.events.clear();
    Choose(2);
    EXPECT_TRUE(command.Run());
    EXPECT_EQ(host.events.size(), 2U) << "a program has no dial-up password";

    sheet.edit = nullptr;
    sheet.deleteRequested = true;
    // Returns the event that follows the sheet's "Run": "Forget" if the password is dropped,
    // otherwise "Deleted" straight away.
    const auto deleting = [this](int index) {
        host.events.clear();
        Choose(index);
        EXPECT_TRUE(command.Run());
        return host.events.at(1);
    };
    // After the rename setup 0 uses Work/Mobile alone. Setup 1 shares the entry but not the title,
    // so it does not hold the password back.
    EXPECT_EQ(deleting(0), "Forget Work/Mobile");
    // Title and entry are shared no more once one of the two is gone.
    setups.Entry(0).Title = "Same";
    // The deletion moved the remaining setups down by one, so the sharing pair is built anew at
    // indexes 0 and 1.
    setups.Entry(0).LaunchNormPgm = 0;
    setups.Entry(0).LaunchProgram = "Mobile";
    setups.Entry(1).Title = "Same";
    setups.Entry(1).LaunchNormPgm = 0;
    setups.Entry(1).LaunchProgram = "Mobile";
    EXPECT_EQ(deleting(1), "Deleted 2") << "the other setup still dials with it";
}

TEST_F(EditCommandTest, TheMenuChoosesThePageAndTheSheetReopensAtTheLastOneShown) {
    sheet.turnTo = 3;
    // Without a script this run ends in Cancel, and still the page the user turned to is kept for
    // the next run.
    command.RunAtPage(2);
    EXPECT_EQ(host.events.at(0), "Run Setup 1 Setup at 2");
    EXPECT_EQ(command.StartPage(), 3);
    sheet.turnTo.reset();
    command.Run();
    EXPECT_EQ(host.events.at(1), "Run Setup 1 Setup at 3");
}

}  // namespace
}  // namespace dialtally::testing
