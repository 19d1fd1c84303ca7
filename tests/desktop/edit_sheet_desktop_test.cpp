// The Edit sheet of the whole program on a desktop of its own, worked with the X server's
// mouse and keyboard: a new title and total time reach the main window and the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "dialogkit/property_page.h"
#include "dialogkit/property_sheet.h"
#include "settings/edit_counters_ids.h"
#include "settings/edit_general_ids.h"
#include "tests/desktop/x_input.h"
#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally::testing {
namespace {

class EditSheetDesktopTest : public ::testing::Test, protected ProgramRig {
  protected:
    // Clicks into an edit of the sheet's active page and types `text` over what it holds.
    static bool Retype(PropertySheet& sheet, int id, const QString& text) {
        auto* edit = FindControl<QLineEdit>(*sheet.Page(sheet.ActivePage()), id);
        ClickOn(*edit);
        // The X server sends keys to whatever has the focus, and the click takes effect only as
        // events are processed, so typing waits for the focus.
        if (!QTest::qWaitFor([&] { return edit->hasFocus(); }, kXStepTimeoutMs)) {
            return false;
        }
        // Selects the old text, so that the first key typed replaces it.
        TypeKeys({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        TypeKeys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
        return QTest::qWaitFor([&] { return edit->text() == text; }, kXStepTimeoutMs);
    }
};

TEST_F(EditSheetDesktopTest, ANewTitleAndTotalReachTheWindowAndTheFile) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    // The second setup is the control: its title must come through the edit of the first
    // unchanged.
    WriteConfig(
        "[GENERAL]\nVersion=3.0\nNumEntries=2\nLast=0\nMinimized=0\nEnabStrtSnd=0\n"
        "EnabStopSnd=0\n[CONNECT1]\nTitle=ISP\nTotalTime=60\n[CONNECT2]\nTitle=Work\n");
    auto app = Start();
    CMainDlg& window = app->MainDialog();
    ASSERT_TRUE(Framed(window));

    // The sheet runs modally inside the wait below; the user works it from a timer.
    std::string failure = "the sheet did not open";
    auto* user = new QTimer(&window);
    QObject::connect(user, &QTimer::timeout, user, [&failure, user] {
        auto* sheet = qobject_cast<PropertySheet*>(QApplication::activeModalWidget());
        // No sheet yet: the timer is left running and looks again 50 ms later.
        if (sheet == nullptr) {
            return;
        }
        // Stopped before the first wait, since the waits below process events and a further
        // timeout would start this slot again inside itself.
        user->stop();
        // Each step names its failure beforehand, so an early return leaves the right message
        // behind.
        failure = "the sheet was not shown";
        if (!Framed(*sheet)) {
            return;
        }
        failure = "the title could not be typed";
        if (!Retype(*sheet, edit_general::kTitle, QStringLiteral("Office"))) {
            return;
        }
        auto* tabs = sheet->findChild<QTabBar*>();
        // Tabs count from 0, as ActivePage does, so 4 is the fifth page.
        ClickAt(*tabs, tabs->tabRect(4).center());
        failure = "the Values page did not come up";
        if (!QTest::qWaitFor([&] { return sheet->ActivePage() == 4; }, kXStepTimeoutMs)) {
            return;
        }
        failure = "the total time could not be typed";
        if (!Retype(*sheet, edit_counters::kTotalTime, QStringLiteral("100:00:00"))) {
            return;
        }
        failure.clear();
        ClickOn(*FindControl<QPushButton>(*sheet, property_sheet::kOk));
    });
    user->start(50);
    ClickOn(*window.Control<QPushButton>(main_dialog::kEdit));
    const bool closed = QTest::qWaitFor(
        [&] {
            // A named failure counts only with the timer stopped; while it runs, the sheet has
            // merely not opened yet. The slot's own waits nest inside this one, so the condition
            // is not tested halfway through a step.
            return app->Setups().Title(0) == "Office" || (!failure.empty() && !user->isActive());
        },
        6 * kXStepTimeoutMs);
    // Comes before the check of the wait, so that a failed step is reported by name.
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(closed) << "OK did not close the sheet";

    EXPECT_EQ(window.Control<QComboBox>(main_dialog::kSetupList)->currentText(), "Office");
    EXPECT_EQ(window.Control<QLabel>(main_dialog::kRightDisplay)->text(), "100:00:00");
    const std::string file = ConfigFile();
    const size_t first = file.find("[CONNECT1]\n");
    const size_t second = file.find("[CONNECT2]\n");
    // A missing first header gives npos, the largest value, and fails here. A missing second one
    // passes, but then the search for Work at the end finds nothing.
    ASSERT_LT(first, second) << file;
    const std::string edited = file.substr(first, second - first);
    EXPECT_NE(edited.find("\nTitle=Office\n"), std::string::npos) << file;
    // The file keeps seconds: 100 hours of 3600 make 360000.
    EXPECT_NE(edited.find("\nTotalTime=360000\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nTitle=Work\n", second), std::string::npos) << file;
}

}  // namespace
}  // namespace dialtally::testing

// Desktop() is null outside RunOnFramedDesktop, which also picks the display before the
// QApplication is made.
int main(int argc, char** argv) {
    return dialtally::testing::RunOnFramedDesktop(argc, argv);
}
