// The Configure command around its sheet: the password gate, the copy in and out, the steps
// after OK in their order, the main window's layer, and the page the sheet opens at.
#include "settings/configure_command.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <optional>

#include "config/configuration.h"
#include "config/lock_password.h"
#include "settings/cfg_sound_ids.h"
#include "tests/settings/configure_rig.h"
#include "tests/settings/scripted_prompt.h"
#include "tests/support/arranged_settings.h"

namespace dialtally::testing {
namespace {

// Writes down the steps that the command asks of its host, in the order they come. ScriptedSheet
// adds its own entry to the same list, so a test can compare one sequence that shows what happened
// before, during and after the sheet.
class RecordingHost final : public ConfigureHost {
  public:
    explicit RecordingHost(const GeneralSettings& settings) : settings_(settings) {}
    void KeepOnTop(bool onTop) override { Note("KeepOnTop ", onTop); }
    // Leaves no event, so reading the path does not appear in the expected sequences. Only setting
    // it does.
    std::string CaptureFile() const override { return captureFile; }
    void SetCaptureFile(const std::string& path) override {
        captureFile = path;
        events.push_back("Capture " + path);
    }
    // The value is read from the settings when the call arrives, not when the host is made. The
    // entry thus shows whether the new settings were already in place at this step, and
    // SaveSettings does the same with WarnInt.
    void RemakeLogPath() override { Note("RemakeLogPath LogMode ", settings_.LogMode); }
    void UpdateIndicators() override { events.push_back("UpdateIndicators"); }
    void SaveSettings() override { Note("SaveSettings WarnInt ", settings_.WarnInt); }

    std::string captureFile = "/cap.txt";
    std::vector<std::string> events;

  private:
    void Note(const char* what, int value) { events.push_back(what + std::to_string(value)); }
    const GeneralSettings& settings_;
};

// A sheet that answers from a script: what the user left on the pages, or Cancel.
class ScriptedSheet final : public ConfigureSheetRunner {
  public:
    explicit ScriptedSheet(std::vector<std::string>& events) : events_(events) {}
    std::optional<GeneralSettings> Run(const GeneralSettings& values, int& startPage) override {
        events_.push_back("Run at " + std::to_string(startPage));
        // Kept before the edit, so a test can tell what the command handed to the sheet from what
        // came back.
        given = values;
        // The page is changed ahead of the Cancel check, because a cancelled sheet also reports
        // the page it was left at.
        if (turnTo) {
            startPage = *turnTo;
        }
        if (!edit) {
            return std::nullopt;
        }
        // The edit works on a copy, so the caller's values change only if the command takes over
        // the result.
        GeneralSettings result = values;
        edit(result);
        return result;
    }
    std::function<void(GeneralSettings&)> edit;  // empty: Cancel
    std::optional<int> turnTo;
    std::optional<GeneralSettings> given;

  private:
    std::vector<std::string>& events_;
};

// Joins the command to its recording host, prompt and sheet. With StayOnTop at 1, a run that gets
// past the password lowers the window before the sheet and raises it afterwards, unless the test
// or the sheet changes that setting.
class ConfigureCommandTest : public ::testing::Test {
  protected:
    ConfigureCommandTest() {
        settings.StayOnTop = 1;
        settings.Mode = 1;
        settings.WarnInt = 5;
    }
    // The order of the members matters: settings refers into the model, the host keeps a reference
    // to settings, the sheet keeps one to the host's events, and the command uses them all.
    ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    RecordingHost host{settings};
    ScriptedSheet sheet{host.events};
    ScriptedPrompt prompt;
    ConfigureCommand command{model, host, prompt, sheet};
};

TEST_F(ConfigureCommandTest, ThePasswordGateEndsSilentlyUnlessThePasswordMatchesExactly) {
    settings.P1 = 1;
    settings.P3 = LockPassword::Hash("Secret");
    // An edit that changes nothing still means OK. If it were left empty the sheet would cancel,
    // and Run would return false even with the right password.
    sheet.edit = [](GeneralSettings&) {};
    // Wrong case, a cancelled prompt and a trailing space: each one has to be refused.
    for (const std::optional<std::string>& typed :
         {std::optional<std::string>("secret"), std::optional<std::string>(),
          std::optional<std::string>("Secret ")}) {
        prompt.answer = typed;
        EXPECT_FALSE(command.Run());
    }
    EXPECT_EQ(prompt.asked, 3);
    // No event at all, not even "KeepOnTop 0", so the gate comes before the window's layer is
    // touched and before the sheet is run.
    EXPECT_TRUE(host.events.empty());
    prompt.answer = "Secret";
    EXPECT_TRUE(command.Run());

    // The stored hash in P3 stays, which shows that P1 alone decides whether the question is
    // asked.
    settings.P1 = 0;
    EXPECT_TRUE(command.Run());
    EXPECT_EQ(prompt.asked, 4) << "without the Configure lock nobody is asked";
}

TEST_F(ConfigureCommandTest, AfterOkTheStepsRunInTheirOrderOnTheNewSettings) {
    sheet.edit = [](GeneralSettings& v) {
        v.Mode = 0;  // automatic
        v.LogMode = 2;
        v.WarnInt = 30;
        v.LogOpt = 0x0F;
    };
    // 511 is 0x1FF. The sheet is given 255, which is 0xFF, so the working copy keeps the low eight
    // bits and drops the ninth.
    settings.LogOpt = 511;
    EXPECT_TRUE(command.Run());
    ASSERT_TRUE(sheet.given);
    EXPECT_EQ(sheet.given->LogOpt, 255u);
    EXPECT_EQ(sheet.given->GrabName, "/cap.txt");
    // The LogMode 2 and WarnInt 30 in the entries prove that the new settings are taken over
    // before these steps run. The window is raised last, after the save. No "Capture" entry
    // appears, because the file name was left alone.
    EXPECT_EQ(host.events, (std::vector<std::string>{"KeepOnTop 0", "Run at 0",
                                                     "RemakeLogPath LogMode 2", "UpdateIndicators",
                                                     "SaveSettings WarnInt 30", "KeepOnTop 1"}));
    EXPECT_EQ(settings.Mode, 0);
    EXPECT_EQ(settings.LogOpt, 0x0Fu);
}

TEST_F(ConfigureCommandTest, CancelChangesNothingButPutsTheWindowBackOnTop) {
    // A copy and not a reference, since settings is the very object the command could change.
    const GeneralSettings before = settings;
    EXPECT_FALSE(command.Run());
    EXPECT_EQ(host.events, (std::vector<std::string>{"KeepOnTop 0", "Run at 0", "KeepOnTop 1"}));
    EXPECT_EQ(settings.Mode, before.Mode);
    EXPECT_EQ(settings.WarnInt, before.WarnInt);

    // A window that is not kept on top is neither lowered before the sheet nor raised after it, so
    // the run is the only event.
    settings.StayOnTop = 0;
    host.events.clear();
    EXPECT_FALSE(command.Run());
    EXPECT_EQ(host.events, std::vector<std::string>{"Run at 0"});
}

TEST_F(ConfigureCommandTest, TheWindowsLayerFollowsTheNewStayOnTop) {
    sheet.edit = [](GeneralSettings& v) { v.StayOnTop = 0; };
    EXPECT_TRUE(command.Run());
    // The old setting decides about lowering the window and the new one about raising it. Here the
    // window was on top and is not wanted there any more, so it is lowered and stays down.
    EXPECT_EQ(host.events.front(), "KeepOnTop 0");
    EXPECT_NE(host.events.back(), "KeepOnTop 1");

    host.events.clear();
    sheet.edit = [](GeneralSettings& v) { v.StayOnTop = 1; };
    EXPECT_TRUE(command.Run());
    // The first run left StayOnTop at 0, so this one has nothing to lower and begins with the
    // sheet. It ends by raising the window, as the new value asks.
    EXPECT_EQ(host.events.front(), "Run at 0");
    EXPECT_EQ(host.events.back(), "KeepOnTop 1");
}

TEST_F(ConfigureCommandTest, TheCaptureFileNameIsKeptAsWrittenUnlessTheUserChangesIt) {
    struct Case {
        const char* what;
        std::string written;
        // No value and an empty string are different answers: the first leaves the field alone,
        // the second clears it, as the last row does.
        std::optional<std::string> typed;  // none: left as the sheet showed it
        std::string kept;
    };
    const Case cases[] = {
        {"empty, left alone", "", std::nullopt, ""},
        {"relative, left alone", "clips.txt", std::nullopt, "clips.txt"},
        {"absolute, left alone", "/cap.txt", std::nullopt, "/cap.txt"},
        {"a new absolute name", "", "/new.txt", "/new.txt"},
        {"a new relative name", "clips.txt", "logs/new.txt", "logs/new.txt"},
        {"emptied", "clips.txt", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.GrabName = c.written;
        // Set back for each row, because a row with a typed name leaves that name in the host.
        host.captureFile = "/cap.txt";
        host.events.clear();
        sheet.edit = [&c](GeneralSettings& v) {
            if (c.typed) {
                v.GrabName = *c.typed;
            }
        };
        EXPECT_TRUE(command.Run());
        // The sheet gets the host's path in place of the text in the settings, so "clips.txt"
        // appears there as "/cap.txt".
        EXPECT_EQ(sheet.given->GrabName, "/cap.txt") << "the sheet shows where the file is";
        // Left alone, the name stays as it was written: "clips.txt" must not turn into "/cap.txt"
        // only because the sheet showed that and was accepted.
        EXPECT_EQ(settings.GrabName, c.kept);
        const auto told =
            std::count_if(host.events.begin(), host.events.end(),
                          [](const std::string& e) { return e.starts_with("Capture"); });
        // The host hears of a name only when it was changed, and then once. Clearing the name
        // counts as a change.
        EXPECT_EQ(told, c.typed ? 1 : 0);
        if (c.typed) {
            EXPECT_EQ(host.captureFile, *c.typed);
        }
    }
}

TEST_F(ConfigureCommandTest, TheMenuChoosesThePageAndTheSheetReopensAtTheLastOneShown) {
    sheet.turnTo = 4;
    // The pages count from 0 in the order of the menu's ids, which begin at 8006, so 8009 opens
    // page 3. The sheet has no edit and cancels each time, yet the page it was turned to is
    // remembered.
    command.RunFromMenu(8009);  // "&Log Page"
    // From here on the sheet stays on the page it is given, so the plain Run shows the remembered
    // 4, and the menu's 8006 then overrides it with 0.
    sheet.turnTo.reset();
    command.Run();
    command.RunFromMenu(8006);
    EXPECT_EQ(host.events, (std::vector<std::string>{"KeepOnTop 0", "Run at 3", "KeepOnTop 1",
                                                     "KeepOnTop 0", "Run at 4", "KeepOnTop 1",
                                                     "KeepOnTop 0", "Run at 0", "KeepOnTop 1"}));
}

// After OK the general sections reach the file as the full save at exit writes them, and the
// setups' sections stay as the file has them.
TEST_F(ConfigureCommandTest, TheSettingsOnlySaveWritesTheGeneralSectionsInTheFullSavesOrder) {
    SetupTable setups;
    setups.CreateEntry(0, "Provider");
    const SaveContext context{setups.RealCount(), 0, std::nullopt};
    // The file's own title differs from the "Provider" in the table, so a save that also wrote the
    // setups would be noticed.
    const std::string before = "[CONNECT1]\nTitle=Old\n";
    ProfileDocument file = ProfileDocument::Parse(before);
    sheet.edit = [](GeneralSettings& v) {
        v.WarnInt = 12;
        v.LogOpt = 0x81;
        v.P1 = 1;
        v.P3 = LockPassword::Hash("Pass");  // as the Security page keeps a new password
    };
    ASSERT_TRUE(command.Run());
    WriteConfiguration(file, settings, setups, context, false);

    // The expected text comes from a full save into an empty document, with the setup's section
    // taken out again. What remains is the general part in the order the full save gives it.
    ProfileDocument full = ProfileDocument::Parse("");
    WriteConfiguration(full, settings, setups, context, true);
    full.RemoveSection("CONNECT1");
    // Compared as text, so the order of sections and keys counts as well as the values. The old
    // setup section has to stand unchanged in front.
    EXPECT_EQ(file.Serialize(), before + "\n" + full.Serialize());
    EXPECT_EQ(file.ReadInt("GENERAL", "WarnInt", 0), 12);
    EXPECT_EQ(file.ReadUnsigned("GENERAL", "LogOpt", 0), 0x81u);
    // The password is checked by matching it against the stored text, which shows that the hash is
    // still usable after the way through the file.
    EXPECT_TRUE(LockPassword::Matches(file.ReadText("GENERAL", "P3", "", 127), "Pass"));
}

// The real sheet, run modally: the page the user turns to is where it opens next time.
TEST(ConfigureSheetRun, OpensAtTheMenusPageAndAfterwardsAtTheLastPageShown) {
    ConfigureRig rig;
    QtConfigureSheet runner(nullptr, rig.Services());
    const GeneralSettings values = ConfigureWorkingCopy(rig.settings, rig.captureFile);
    int startPage = 3;
    std::vector<int> opened;
    // Run blocks until the sheet is closed, so the action is queued beforehand and fires from the
    // sheet's own event loop. The lambda holds its own copy of the action, because act has long
    // returned by then.
    const auto act = [&opened](std::function<void(CConfigureSheet&)> then) {
        QTimer::singleShot(0, [&opened, then] {
            // The runner creates the sheet itself and does not hand it out, so the test finds it
            // as the active modal widget.
            auto* sheet = qobject_cast<CConfigureSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            opened.push_back(sheet->ActivePage());
            then(*sheet);
        });
    };
    act([](CConfigureSheet& sheet) {
        sheet.TurnTo(4);
        sheet.reject();
    });
    EXPECT_FALSE(runner.Run(values, startPage));
    // The page comes back through the reference even though the sheet was rejected, and the second
    // run opens with it.
    EXPECT_EQ(startPage, 4);
    act([](CConfigureSheet& sheet) {
        // The control is on page 4, which is also the page this run should open at, so nothing has
        // to be turned.
        FindControl<QLineEdit>(*sheet.Page(4), cfg_sound::kInterval)->setText("42");
        sheet.accept();
    });
    const std::optional<GeneralSettings> result = runner.Run(values, startPage);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->WarnInt, 42);
    EXPECT_EQ(opened, (std::vector<int>{3, 4}));
    // The single click belongs to TurnTo(4) in the first run. Opening at page 3 and later at page
    // 4 makes no sound.
    EXPECT_EQ(rig.sounds.pageClicks, 1) << "only the page turned to clicks";
}

}  // namespace
}  // namespace dialtally::testing
