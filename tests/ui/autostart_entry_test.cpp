#include "ui/autostart_entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/arranged_settings.h"
#include "tests/support/temp_dir.h"

namespace dialtally::testing {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Exec line runs the program however its path is spelled: quoted for the desktop's
// command line, then escaped as the text of an entry's value.
TEST(AutostartEntry, TheExecLineQuotesAndEscapesTheProgramsPath) {
    struct Case {
        const char* program;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/dialtally", R"(Exec="/usr/bin/dialtally")"},
        {"/opt/my meter/dialtally", R"(Exec="/opt/my meter/dialtally")"},
        {"/opt/$HOME/a\"b`c", R"(Exec="/opt/\\$HOME/a\\"b\\`c")"},
        {"/opt/100%/back\\slash", R"(Exec="/opt/100%%/back\\\\slash")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string text = AutostartEntry::EntryText(c.program);
        EXPECT_NE(text.find(std::string("\n") + c.exec + "\n"), std::string::npos) << text;
        EXPECT_TRUE(text.starts_with("[Desktop Entry]\nType=Application\n"));
    }
}

TEST(AutostartEntry, FollowsTheSettingAsItChangesAndLeavesOtherEntriesAlone) {
    TempDir dir;
    const std::filesystem::path entry =
        dir.path() / "autostart" / "org.dialtally.Dialtally.desktop";
    ArrangedSettings model;
    std::vector<std::string> reports;
    AutostartEntry autostart(model, entry, "/usr/bin/dialtally",
                             [&](const std::string& message) { reports.push_back(message); });
    model.Follow(autostart);

    GeneralSettings edited = model.Settings();
    edited.Autostart = 1;
    model.ApplyConfigure(edited);
    EXPECT_EQ(Contents(entry), AutostartEntry::EntryText("/usr/bin/dialtally"));

    // Made by hand: another change of the settings leaves it as it is.
    std::ofstream(entry) << "[Desktop Entry]\nExec=mine\n";
    edited.WarnInt = 30;
    model.ApplyConfigure(edited);
    EXPECT_EQ(Contents(entry), "[Desktop Entry]\nExec=mine\n");

    edited.Autostart = 0;
    model.ApplyConfigure(edited);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_TRUE(reports.empty());
}

TEST(AutostartEntry, AnEntryThatCannotBeWrittenIsReported) {
    TempDir dir;
    std::ofstream(dir.path() / "autostart") << "a file where the folder should be";
    ArrangedSettings model;
    std::vector<std::string> reports;
    AutostartEntry autostart(model, dir.path() / "autostart" / "x.desktop", "/usr/bin/dialtally",
                             [&](const std::string& message) { reports.push_back(message); });
    model.Follow(autostart);
    GeneralSettings edited = model.Settings();
    edited.Autostart = 1;
    model.ApplyConfigure(edited);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("x.desktop"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace dialtally::testing
