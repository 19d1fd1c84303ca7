// The Launch command: the setup's program with the timing the settings ask for, or the hang-up
// of a dial-up entry's connection.
#include "dialup/launch_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>

#include "dialup/entry_enumeration.h"
#include "dialup/remote_access_codes.h"
#include "platform/qt/proc_process_table.h"
#include "tests/support/engine_rig.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

// Starts nothing; answers as a launcher that started, or could not start, the program.
class AnsweringStarter final : public ProcessStarter {
  public:
    LaunchOutcome StartProcess(std::string_view commandLine, ShowState,
                               const std::optional<std::filesystem::path>&) override {
        started.emplace_back(commandLine);
        return {result, process};
    }
    void AddEndListener(ProcessEndListener&) override {}
    void RemoveEndListener(ProcessEndListener&) override {}
    LaunchResult result = LaunchResult::Started;
    ProcessIdentity process{4242, 1};
    std::vector<std::string> started;
};

// A service's entry list: the records it needs, and the error of each request in turn.
class ListedEntries final : public EntryDirectory {
  public:
    RasResult<EntryCount> ListEntries(std::span<EntryName> records) override {
        const size_t request = requestSizes.size();
        requestSizes.push_back(records.size());
        if (request < errors.size() && errors[request] != DialError::None) {
            return RasResult<EntryCount>::Failed(errors[request]);
        }
        return FillEntryNames(names, records);
    }
    bool ErrorString(DialError error, std::string& text) const override {
        if (error != DialError::DeviceError) {
            return false;
        }
        text = std::string(300, 'x');
        return true;
    }
    std::vector<std::string> names{"Work", "Home", "Office"};
    std::vector<DialError> errors;
    std::vector<size_t> requestSizes;
};

// The connect dialog as the user leaves it; a connection it makes is the carrier's, and what
// `afterConnection` does happens between the connection and the dialog's end.
class AnsweringConnectDialog final : public ConnectDialogOpener {
  public:
    explicit AnsweringConnectDialog(testing::FakeCarrier& carrier) : carrier_(carrier) {}
    ConnectOutcome OpenConnectDialog(const std::string& entry, int32_t autoDial,
                                     std::function<void()> connected) override {
        opened.emplace_back(entry, autoDial);
        carrier_.connection = outcome.connected;
        if (outcome.connected) {
            connected();
            if (afterConnection) {
                afterConnection();
            }
        }
        return outcome;
    }
    ConnectOutcome outcome{true, 1};
    std::function<void()> afterConnection;
    std::vector<std::pair<std::string, int32_t>> opened;

  private:
    testing::FakeCarrier& carrier_;
};

struct LaunchRig : testing::EngineRig {
    LaunchRig() : EngineRig(testing::EngineParts{nullptr, nullptr, nullptr, &process}) {
        Setup().LaunchNormPgm = 1;
        Setup().LaunchEnable = 1;
        Setup().LaunchProgram = "xterm";
    }
    ProcProcessTable processes;
    WatchedProcess process{processes};
    LaunchWatch watch{process, [this](int64_t pid) { engine.WatchLaunchedProcess(pid); },
                      [this](int64_t pid) { engine.LaunchedProcessEnded(pid); }};
    AnsweringStarter starter;
    testing::ScriptedBoxes boxes;
    ProgramLaunch launch{starter, boxes, watch};
    ListedEntries entries;
    AnsweringConnectDialog connectDialog{carrier};
    LaunchCommand command{engine, settings,  launch,
                          watch,  presenter, LaunchDialUp{setups, entries, connectDialog, boxes}};
};

// A rig whose setup dials the entry "Work".
struct DialRig : LaunchRig {
    DialRig() {
        Setup().LaunchNormPgm = 0;
        Setup().LaunchProgram = "Work";
    }
};

TEST(LaunchCommand, StartsTheProgramAndTimingAsTheSettingsSay) {
    const struct {
        const char* name;
        int32_t mode, startOnLaunch, appLaunch, minOnStart;
        LaunchResult result;
        bool timing, armed;
        WatchState watch;
        int minimizes;
    } cases[] = {
        {"manual, watched", 1, 1, 1, 0, LaunchResult::Started, true, false, WatchState::Launched,
         0},
        {"manual, not watched", 1, 1, 0, 0, LaunchResult::Started, true, false, WatchState::Idle,
         0},
        {"no timing", 1, 0, 1, 0, LaunchResult::Started, false, false, WatchState::Idle, 0},
        {"failed, timed all the same", 1, 1, 0, 0, LaunchResult::FileNotFound, true, false,
         WatchState::Idle, 0},
        {"automatic, armed: minimized", 0, 1, 1, 1, LaunchResult::Started, false, true,
         WatchState::Launched, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchRig rig;
        rig.settings.Mode = c.mode;
        rig.settings.StartOnLaunch = c.startOnLaunch;
        rig.settings.AppLaunch = c.appLaunch;
        rig.settings.MinOnStart = c.minOnStart;
        rig.starter.result = c.result;
        if (c.mode == 0) {
            rig.engine.StartStopCommand();  // armed for the carrier
        }
        const int minimizedBefore = rig.surface.minimizes;
        rig.command.Run();
        EXPECT_EQ(rig.starter.started, std::vector<std::string>{"xterm"});
        EXPECT_EQ(rig.account.Timing(), c.timing);
        EXPECT_EQ(rig.account.TimerArmed(), c.armed);
        EXPECT_EQ(rig.account.Watch().state, c.watch);
        EXPECT_EQ(rig.surface.minimizes - minimizedBefore, c.minimizes);
        EXPECT_EQ(rig.boxes.captions.size(), c.result == LaunchResult::Started ? 0U : 1U);
    }
}

TEST(LaunchCommand, ALaunchTimedByHandAndByItsProgramIsOneCall) {
    // Manual mode with both StartOnLaunch and AppLaunch: the command starts timing and the
    // watch then sees the program; that is still one session and one call.
    LaunchRig rig;
    rig.settings.Mode = 1;
    rig.settings.StartOnLaunch = 1;
    rig.settings.AppLaunch = 1;
    rig.starter.process = *rig.processes.Identify(::getpid());  // a program that runs
    rig.command.Run();
    rig.RunFor(10);
    EXPECT_EQ(rig.account.Watch().state, WatchState::Running);
    EXPECT_EQ(rig.Setup().TotalCalls, 1);
    EXPECT_EQ(rig.account.LiveSession(), 98);  // from the command's start, not the sighting
}

TEST(LaunchCommand, ADialUpEntrysConnectionIsHungUp) {
    LaunchRig rig;
    rig.Setup().LaunchNormPgm = 0;
    rig.carrier.connection = true;
    rig.presenter.ShowConnection(true);
    rig.command.Run();
    EXPECT_EQ(rig.carrier.hangUps, 1);
    EXPECT_EQ(rig.surface.launch, "Launch");
    EXPECT_TRUE(rig.starter.started.empty());
    EXPECT_TRUE(rig.entries.requestSizes.empty());
    EXPECT_TRUE(rig.connectDialog.opened.empty());
}

TEST(LaunchCommand, ADialUpEntryIsDialledThroughTheConnectDialogAndTimed) {
    const struct {
        const char* name;
        int32_t mode, startOnLaunch;
        bool connected;
        bool timing, armed, hangUpText;
    } cases[] = {
        {"manual, connected", 1, 1, true, true, false, true},
        {"manual, no timing asked", 1, 0, true, false, false, true},
        {"automatic, connected", 0, 1, true, false, true, true},
        {"given up", 1, 1, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialRig rig;
        rig.settings.Mode = c.mode;
        rig.settings.StartOnLaunch = c.startOnLaunch;
        rig.Setup().AutoDial = 0;
        rig.connectDialog.outcome = {c.connected, 1};
        rig.command.Run();
        ASSERT_EQ(rig.connectDialog.opened.size(), 1U);
        EXPECT_EQ(rig.connectDialog.opened[0], std::make_pair(std::string("Work"), 0));
        EXPECT_EQ(rig.account.Timing(), c.timing);
        EXPECT_EQ(rig.account.TimerArmed(), c.armed);
        EXPECT_EQ(rig.surface.launch, c.hangUpText ? "Hang Up" : "");
        // The auto-dial box as the user left it, connected or not.
        EXPECT_EQ(rig.Setup().AutoDial, 1);
        EXPECT_TRUE(rig.starter.started.empty());
        EXPECT_TRUE(rig.boxes.captions.empty());
    }
}

// The dialog may stay a while after the connection (the keyring, a notice): that is time on
// line all the same. The window goes only once the dialog has.
TEST(LaunchCommand, TimingStartsAtTheConnectionNotAtTheDialogsEnd) {
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        DialRig rig;
        rig.settings.Mode = mode;
        rig.settings.MinOnStart = 1;
        if (mode == 0) {
            rig.engine.StartStopCommand();  // armed for the carrier
        }
        const int minimizedBefore = rig.surface.minimizes;
        int minimizedUnderTheDialog = 0;
        rig.connectDialog.afterConnection = [&] {
            minimizedUnderTheDialog = rig.surface.minimizes - minimizedBefore;
            rig.time.Advance(60000);
        };
        rig.command.Run();
        if (mode == 1) {
            rig.Tick();
            EXPECT_EQ(rig.account.LiveSession(), 600 + kTickPeriodMs / 100);
        } else {
            EXPECT_EQ(minimizedUnderTheDialog, 0);
            EXPECT_EQ(rig.surface.minimizes - minimizedBefore, 1);
        }
    }
}

TEST(LaunchCommand, TheSetupsBatchListRunsOnceConnected) {
    QTemporaryDir dir;
    const std::string list = (dir.path() + "/AFTER.CBA").toStdString();
    std::ofstream(list) << "mail-check\n";
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        DialRig rig;
        rig.Setup().BatchFile = list;
        rig.connectDialog.outcome.connected = connected;
        rig.command.Run();
        EXPECT_EQ(rig.starter.started,
                  connected ? std::vector<std::string>{"mail-check"} : std::vector<std::string>{});
    }
}

TEST(LaunchCommand, AnEntryThatIsNotListedIsNotDialled) {
    const struct {
        const char* name;
        const char* target;
        std::vector<DialError> errors;
        std::vector<std::string> captions;
    } cases[] = {
        {"another case", "work", {}, {"NO CONNECTION"}},
        {"listing failed", "Work", {DialError::DeviceError}, {"RAS Error", "NO CONNECTION"}},
        {"second request failed",
         "Work",
         {DialError::None, DialError::DeviceError},
         {"NO CONNECTION"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialRig rig;
        rig.Setup().LaunchProgram = c.target;
        rig.entries.errors = c.errors;
        rig.command.Run();
        EXPECT_TRUE(rig.connectDialog.opened.empty());
        EXPECT_EQ(rig.boxes.captions, c.captions);
        EXPECT_EQ(rig.boxes.texts.back(), "Could Not Locate Dialup Connection");
        EXPECT_EQ(rig.boxes.icons.back(), BoxIcon::Exclamation);
    }
}

TEST(EnumerateEntries, GrowsTheRecordsOnceAndTellsOfTheFirstFailure) {
    ListedEntries entries;
    testing::ScriptedBoxes boxes;
    const auto listed = EnumerateEntries(entries, boxes);
    ASSERT_TRUE(listed.ok());
    EXPECT_EQ(listed.value, (std::vector<std::string>{"Work", "Home", "Office"}));
    EXPECT_EQ(entries.requestSizes, (std::vector<size_t>{1, 3}));

    entries.names = {"Only"};
    entries.requestSizes.clear();
    EXPECT_EQ(EnumerateEntries(entries, boxes).value, std::vector<std::string>{"Only"});
    EXPECT_EQ(entries.requestSizes, std::vector<size_t>{1});

    const struct {
        DialError error;
        std::string text;
    } failures[] = {{DialError::DeviceError, std::string(255, 'x')},
                    {DialError::LineBusy, "Undefined RasEnumEntries Error."}};
    for (const auto& f : failures) {
        SCOPED_TRACE(NumberOf(f.error));
        entries.errors = {f.error};
        entries.requestSizes.clear();
        boxes.texts.clear();
        const auto failed = EnumerateEntries(entries, boxes);
        EXPECT_EQ(failed.error, f.error);
        EXPECT_TRUE(failed.value.empty());
        EXPECT_EQ(boxes.texts, std::vector<std::string>{f.text});
        EXPECT_EQ(boxes.captions.back(), "RAS Error");
        EXPECT_EQ(boxes.icons.back(), BoxIcon::Stop);
    }
}

}  // namespace
}  // namespace dialtally
