// The Edit sheet in the whole program: what OK, Delete and Cancel leave in the main window and
// in the configuration file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <regex>

#include "dialogkit/property_page.h"
#include "dialogkit/property_sheet.h"
#include "settings/edit_counters_ids.h"
#include "settings/edit_general_ids.h"
#include "settings/edit_prime_ids.h"
#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

using namespace std::string_literals;

using namespace main_dialog;

class EditProgramTest : public ::testing::Test, protected testing::ProgramRig {
  protected:
    // Presses Edit; `use` then works the sheet as the user would.
    void Edit(CTimerApp& app, std::function<void(PropertySheet&)> use) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<PropertySheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            opened = true;
            use(*sheet);
        });
        Click(app, kEdit);
        ASSERT_TRUE(opened);
    }
    static void Type(PropertySheet& sheet, int id, const QString& text) {
        FindControl<QLineEdit>(*sheet.Page(sheet.ActivePage()), id)->setText(text);
    }
    static void Press(PropertySheet& sheet, int id) {
        FindControl<QAbstractButton>(sheet, id)->click();
    }
    // The keys of one [CONNECTn] section as the file holds them; empty when it has none.
    std::string Section(int n) const {
        const std::string file = ConfigFile();
        const std::string head = "[CONNECT"s + std::to_string(n) + "]";
        const size_t start = file.find(head + "\n");
        if (start == std::string::npos) {
            return {};
        }
        const size_t end = file.find("\n[", start + head.size());
        return file.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    static std::string Key(const std::string& section, const std::string& key) {
        std::smatch match;
        return std::regex_search(section, match, std::regex("\n" + key + "=([^\n]*)"))
                   ? match[1].str()
                   : std::string();
    }
    static QStringList SetupList(CTimerApp& app) {
        QStringList items;
        auto* list = app.MainDialog().Control<QComboBox>(kSetupList);
        for (int i = 0; i < list->count(); ++i) {
            items << list->itemText(i);
        }
        return items;
    }
};

TEST_F(EditProgramTest, OkShowsTheNewTitleAndTotalAndSavesThemAtOnce) {
    WriteConfig(
        "[GENERAL]\nNumEntries=2\nLast=0\n[CONNECT1]\nTitle=ISP\nTotalTime=60\nTotalCalls=3\n"
        "[CONNECT2]\nTitle=Work\nTotalTime=120\n");
    auto app = Start();
    Edit(*app, [](PropertySheet& sheet) {
        Type(sheet, edit_general::kTitle, "Office");
        ASSERT_TRUE(sheet.TurnTo(4));
        Type(sheet, edit_counters::kTotalTime, "100:00:00");
        Press(sheet, property_sheet::kOk);
    });
    EXPECT_EQ(SetupList(*app), (QStringList{"Office", "Work", "[New Entry]"}));
    EXPECT_EQ(app->MainDialog().Control<QLabel>(kRightDisplay)->text(), "100:00:00");
    const std::string office = Section(1);
    EXPECT_EQ(Key(office, "Title"), "Office") << ConfigFile();
    EXPECT_EQ(Key(office, "TotalTime"), "360000");
    EXPECT_EQ(Key(office, "TotalCalls"), "3");
    EXPECT_EQ(Key(Section(2), "TotalTime"), "120");
}

TEST_F(EditProgramTest, CancelChangesNeitherTheWindowNorTheFile) {
    WriteConfig("[GENERAL]\nNumEntries=1\n[CONNECT1]\nTitle=ISP\nTotalTime=60\n");
    auto app = Start();
    const std::string before = ConfigFile();
    Edit(*app, [](PropertySheet& sheet) {
        Type(sheet, edit_general::kTitle, "Office");
        Press(sheet, property_sheet::kCancel);
    });
    EXPECT_EQ(SetupList(*app), (QStringList{"ISP", "[New Entry]"}));
    EXPECT_EQ(ConfigFile(), before);
}

TEST_F(EditProgramTest, TheNewEntryBecomesASetupOfTheFileWithANewPlaceholderAfterIt) {
    WriteConfig("[GENERAL]\nNumEntries=1\nLast=1\n[CONNECT1]\nTitle=ISP\nTotalTime=60\n");
    auto app = Start();
    ASSERT_TRUE(app->Setups().IsPlaceholder(app->Setups().CurrentSetup()));
    CMainDlg& window = app->MainDialog();
    ASSERT_FALSE(window.Control<QWidget>(kLaunch)->isEnabled());
    ASSERT_FALSE(window.Control<QWidget>(kPrimeLabel)->isEnabled());
    Edit(*app, [](PropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "[New Entry] Setup");
        EXPECT_FALSE(FindControl<QPushButton>(sheet, property_sheet::kApply)->isEnabled());
        Press(sheet, edit_general::kEnableLaunch);
        Press(sheet, edit_general::kNormalProgram);
        Type(sheet, edit_general::kProgram, "/usr/bin/true");
        ASSERT_TRUE(sheet.TurnTo(2));
        Press(sheet, edit_prime::kPrimeEnable);
        Press(sheet, property_sheet::kOk);
    });
    EXPECT_EQ(SetupList(*app), (QStringList{"ISP", "Connection 2", "[New Entry]"}));
    // What the new setup does shows at once: it launches, and it has prime time.
    EXPECT_TRUE(window.Control<QWidget>(kLaunch)->isEnabled());
    EXPECT_TRUE(window.Control<QWidget>(kPrimeLabel)->isEnabled());
    EXPECT_EQ(Key(Section(2), "LaunchProgram"), "/usr/bin/true");
    EXPECT_NE(ConfigFile().find("NumEntries=2"), std::string::npos);
    EXPECT_EQ(Key(Section(2), "Title"), "Connection 2");
    EXPECT_EQ(Key(Section(2), "LaunchNormPgm"), "1");
    EXPECT_EQ(Key(Section(2), "ResetMode"), "-1") << "no reset mode was chosen";
}

TEST_F(EditProgramTest, DeleteLeavesEveryOtherSetupOfTheFileAsItWas) {
    std::string setups;
    for (int n = 1; n <= 32; ++n) {
        setups += "[CONNECT"s + std::to_string(n) + "]\nTitle=S"s + std::to_string(n) +
                  "\nTotalTime="s + std::to_string(n * 60) + "\nTotalCalls="s + std::to_string(n) +
                  "\nUsername=user"s + std::to_string(n) + "\n";
    }
    for (const int deleted : {1, 17, 32}) {
        SCOPED_TRACE(deleted);
        WriteConfig("[GENERAL]\nNumEntries=32\nLast="s + std::to_string(deleted - 1) + "\n" +
                    setups);
        auto app = Start();
        boxes_.answers = {true};
        Edit(*app, [](PropertySheet& sheet) { Press(sheet, property_sheet::kApply); });
        EXPECT_EQ(boxes_.captions.back(), "DELETE ENTRY");
        EXPECT_EQ(app->Setups().CurrentSetup(), std::min(deleted, 31) - 1);
        EXPECT_NE(ConfigFile().find("NumEntries=31"), std::string::npos);
        EXPECT_EQ(Section(32), "");
        for (int n = 1; n <= 31; ++n) {
            const int was = n < deleted ? n : n + 1;
            const std::string section = Section(n);
            EXPECT_EQ(Key(section, "Title"), "S"s + std::to_string(was)) << n;
            EXPECT_EQ(Key(section, "TotalTime"), std::to_string(was * 60)) << n;
            EXPECT_EQ(Key(section, "TotalCalls"), std::to_string(was)) << n;
            EXPECT_EQ(Key(section, "Username"), "user"s + std::to_string(was)) << n;
        }
        EXPECT_EQ(SetupList(*app).size(), 31) << "no placeholder while 31 setups are real";
    }
}

}  // namespace
}  // namespace dialtally
