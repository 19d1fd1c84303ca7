// Opening the log in the text editor or the companion viewer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "log/log_commands.h"
#include "tests/log/log_rig.h"

namespace dialtally {
namespace {

using testing::LogRig;
using testing::RecordingLauncher;

struct CommandsRig {
    explicit CommandsRig(std::filesystem::path viewer = {}, int setups = 1)
        : log(setups), commands(log.recorder, log.profile, launcher, std::move(viewer)) {}

    const RecordingLauncher::Call& Only() {
        EXPECT_EQ(launcher.calls.size(), 1U);
        return launcher.calls.back();
    }

    LogRig log;
    RecordingLauncher launcher;
    LogCommands commands;
};

TEST(LogCommands, EditOpensTheLogInTheDesktopsOpenerWithoutAnExtensionsKey) {
    CommandsRig rig;
    rig.commands.EditLog();
    const auto& call = rig.Only();
    EXPECT_EQ(call.commandLine, "xdg-open");
    EXPECT_EQ(call.arguments, std::vector<std::string>{(rig.log.Dir() / "DQX10.LOG").string()});
    EXPECT_EQ(call.show, ShowState::Normal);
    // Before the first record the log exists all the same: empty and the user's alone.
    struct stat info {};
    ASSERT_EQ(::stat((rig.log.Dir() / "DQX10.LOG").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST(LogCommands, TheTxtKeyIsCutAtItsFirstBlank) {
    const struct {
        const char* value;
        const char* editor;
    } cases[] = {
        {"/usr/bin/gedit ^.txt", "/usr/bin/gedit"},
        {"mousepad", "mousepad"},
        {"kate %f --new", "kate"},
        // Our choice: an empty value is taken as a missing one.
        {"", "xdg-open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CommandsRig rig;
        rig.log.profile.Set("Extensions", "txt", c.value);
        EXPECT_EQ(rig.commands.TextEditor(), c.editor);
        rig.commands.EditLog();
        EXPECT_EQ(rig.Only().commandLine, c.editor);
    }
}

TEST(LogCommands, EditFromTheMenuMakesTheLogPathAgain) {
    CommandsRig rig(std::filesystem::path{}, 3);
    rig.log.settings.LogMode = 2;
    rig.log.setups.SetCurrentSetup(2);  // without telling the recorder
    EXPECT_EQ(rig.log.recorder.LogPath().filename(), "DQX10.LOG");
    rig.commands.EditLog();
    EXPECT_EQ(rig.log.recorder.LogPath().filename(), "DQX10_03.LOG");
    EXPECT_EQ(rig.Only().arguments.front(), (rig.log.Dir() / "DQX10_03.LOG").string());
}

TEST(LogCommands, EditFromTheLogPageLeavesTheConfiguredLogAlone) {
    CommandsRig rig;
    rig.commands.EditLogOfMode(2);  // "Individual Connection Logs", not yet confirmed
    EXPECT_EQ(rig.Only().arguments.front(), (rig.log.Dir() / "DQX10_01.LOG").string());
    EXPECT_EQ(rig.log.recorder.LogPath().filename(), "DQX10.LOG");
    // After Cancel the next record still goes to the configured mode's file.
    rig.log.Session(10);
    EXPECT_NE(rig.log.Log("DQX10.LOG"), "");
    EXPECT_EQ(rig.log.Log("DQX10_01.LOG"), "");  // only made empty for the editor
}

TEST(LogCommands, ViewUsesTheCurrentLogPathAsItStands) {
    CommandsRig rig("/opt/dial tally/dialtly");
    rig.log.settings.LogMode = 2;  // LogPath is not made again for View
    rig.commands.ViewLog();
    const auto& call = rig.Only();
    EXPECT_EQ(call.commandLine, "'/opt/dial tally/dialtly'");
    EXPECT_EQ(call.arguments, std::vector<std::string>{(rig.log.Dir() / "DQX10.LOG").string()});
}

TEST(LogCommands, ViewFromTheLogPageUsesThePagesMode) {
    CommandsRig rig("/opt/dialtally/dialtly");
    rig.commands.ViewLogOfMode(2);
    EXPECT_EQ(rig.Only().arguments.front(), (rig.log.Dir() / "DQX10_01.LOG").string());
    EXPECT_EQ(rig.log.recorder.LogPath().filename(), "DQX10.LOG");
}

TEST(LogCommands, WithoutAViewerNothingIsStarted) {
    CommandsRig rig;
    EXPECT_FALSE(rig.commands.HasViewer());
    rig.commands.ViewLog();
    rig.commands.ViewLogOfMode(0);
    EXPECT_TRUE(rig.launcher.calls.empty());
    EXPECT_TRUE(CommandsRig("/x/dialtly").commands.HasViewer());
}

TEST(LogCommands, AProgramThatCannotBeStartedFailsSilently) {
    CommandsRig rig("/nowhere/dialtly");
    rig.launcher.result = LaunchResult::FileNotFound;
    rig.commands.EditLog();
    rig.commands.ViewLog();
    EXPECT_EQ(rig.launcher.calls.size(), 2U);
    EXPECT_TRUE(rig.log.logReports.empty());
}

}  // namespace
}  // namespace dialtally
