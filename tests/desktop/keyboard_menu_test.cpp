// The whole program on a desktop of its own, worked from the X server's keyboard: the menu key
// and Shift+F10 open the main window's menu at the focused control, and a dialog that a menu
// command opens has the focus at once, so that Escape closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "presenter/popup_menu_ids.h"
#include "settings/reset_dialog_ids.h"
#include "tests/desktop/x_input.h"
#include "tests/support/program_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally::testing {
namespace {

// The X server's focus window, as xdotool names it.
QString XFocus() {
    const QString id =
        Desktop()->Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    return QStringLiteral("0x") + QString::number(id.trimmed().toULongLong(), 16);
}

// Runs `step` from the event loop of whatever runs modally meanwhile (a menu, a dialog), once
// `ready` holds; after a while without it the step is left undone. Answers whether it ran.
class LoopStep final : public QObject {
  public:
    LoopStep(std::function<bool()> ready, std::function<void()> step)
        : ready_(std::move(ready)), step_(std::move(step)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (++looks_ * kPollMs > kXStepTimeoutMs) {
                poll_.stop();
            } else if (ready_()) {
                poll_.stop();
                ran_ = true;
                step_();
            }
        });
        poll_.start(kPollMs);
    }
    bool Ran() const { return ran_; }
    bool Waiting() const { return poll_.isActive(); }

  private:
    static constexpr int kPollMs = 50;
    std::function<bool()> ready_;
    std::function<void()> step_;
    QTimer poll_;
    int looks_ = 0;
    bool ran_ = false;
};

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

class KeyboardMenuTest : public ::testing::Test, protected ProgramRig {};

TEST_F(KeyboardMenuTest, TheMenuKeyAndShiftF10OpenTheMainMenuAtTheFocusedControl) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    auto app = Start();
    CMainDlg& window = app->MainDialog();
    ASSERT_TRUE(Framed(window));
    TypeKeys({QStringLiteral("windowactivate"), QStringLiteral("--sync"), Hex(window)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, kXStepTimeoutMs));
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(window.isAncestorOf(focused));
    const QPoint expected = focused->mapToGlobal(focused->rect().center());

    for (const char* keys : {"Menu", "shift+F10"}) {
        SCOPED_TRACE(keys);
        QString opened;
        QPoint at;
        // Looked at, then closed, from inside the menu's own loop.
        LoopStep look([] { return OpenMenu() != nullptr; },
                      [&] {
                          QMenu* menu = OpenMenu();
                          opened = menu->objectName();
                          at = menu->pos();
                          menu->close();
                      });
        TypeKeys({QStringLiteral("key"), QString::fromLatin1(keys)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !look.Waiting(); }, 2 * kXStepTimeoutMs));
        EXPECT_TRUE(look.Ran()) << "no menu opened";
        EXPECT_EQ(opened, QString::number(popup_menu::kMainPopup));
        EXPECT_EQ(at, expected);
        ASSERT_TRUE(QTest::qWaitFor([] { return OpenMenu() == nullptr; }, kXStepTimeoutMs));
    }
}

TEST_F(KeyboardMenuTest, ResetTimersFromTheMenuHasTheFocusAndEscapeClosesIt) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    WriteConfig("[GENERAL]\nMinimized=0\n[CONNECT1]\nTitle=ISP\nTotalTime=600\n");
    auto app = Start();
    CMainDlg& window = app->MainDialog();
    ASSERT_TRUE(Framed(window));
    const int32_t total = app->Setups().Entry(0).TotalTime;
    ASSERT_GT(total, 0);

    // The user's mouse: a right click on the window, a click on the item.
    LoopStep choose([] { return OpenMenu() != nullptr; },
                    [] {
                        QMenu* menu = OpenMenu();
                        QAction* item =
                            menu->findChild<QAction*>(QString::number(popup_menu::kResetTimers));
                        ClickAt(*menu, menu->actionGeometry(item).center());
                    });
    QPointer<QWidget> dialog;
    bool focused = false;
    // Escape is typed only once the dialog has the focus in the program and on the X server;
    // a dialog that never gets it is closed, so that the test goes on to fail.
    LoopStep escape(
        [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr ||
                modal->objectName() != QString::number(reset_dialog::kResource)) {
                return false;
            }
            dialog = modal;
            focused = modal->isActiveWindow() && XFocus() == Hex(*modal);
            return focused;
        },
        [] {
            TypeKeys({QStringLiteral("key"), QStringLiteral("Escape")});
        });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        if (dialog) {
            dialog->close();
        }
    });
    giveUp.start(3 * kXStepTimeoutMs);

    const QWidget& display = *window.Control<QWidget>(main_dialog::kLeftDisplay);
    ClickAt(display, display.rect().center(), kRightButton);
    const bool closed =
        QTest::qWaitFor([&] { return escape.Ran() && (dialog.isNull() || !dialog->isVisible()); },
                        4 * kXStepTimeoutMs);
    EXPECT_TRUE(choose.Ran()) << "no menu opened";
    EXPECT_TRUE(focused) << "the dialog did not get the focus";
    EXPECT_TRUE(closed) << "Escape did not close the dialog";
    EXPECT_EQ(app->Setups().Entry(0).TotalTime, total);  // closed without a reset
}

}  // namespace
}  // namespace dialtally::testing

int main(int argc, char** argv) {
    return dialtally::testing::RunOnFramedDesktop(argc, argv);
}
