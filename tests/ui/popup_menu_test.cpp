// The main window's popup menu on the offscreen platform: a right press opens it, built from
// the prepared menu, and the item chosen takes effect.
#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "presenter/popup_menu_ids.h"
#include "tests/presenter/menu_listing.h"
#include "tests/ui/window_menu_rig.h"
#include "ui/main_dialog_ids.h"

namespace dialtally {
namespace {

using namespace main_dialog;

struct WindowMenuRig : testing::WindowMenuRig {
    // A right press on a control's place in the window; while a popup is open, `inMenu` runs
    // once with it, and the menu is closed afterwards if it is still open.
    void RightPressOn(int id, const std::function<void(QMenu&)>& inMenu) {
        QWidget* control = surface.Control<QWidget>(id);
        QTimer::singleShot(0, &surface, [&inMenu] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            inMenu(*menu);
            while (QWidget* open = QApplication::activePopupWidget()) {
                open->close();
            }
        });
        QTest::mousePress(control, Qt::RightButton, {}, control->rect().center());
        QTest::mouseRelease(control, Qt::RightButton, {}, control->rect().center());
        // The chosen command comes after the menu has closed.
        QCoreApplication::processEvents();
    }
};

void AddListing(const QMenu& menu, const std::string& indent, std::vector<std::string>& lines) {
    for (const QAction* action : menu.actions()) {
        const std::string grey = action->isEnabled() ? "" : " grey";
        const std::string text = "\"" + action->text().toStdString() + "\"";
        if (action->isSeparator()) {
            lines.push_back(indent + "-");
        } else if (const QMenu* submenu = action->menu()) {
            lines.push_back(indent + text + " >" + grey);
            AddListing(*submenu, indent + "  ", lines);
        } else {
            lines.push_back(indent + action->objectName().toStdString() + " " + text +
                            (action->isChecked() ? " checked" : "") + grey);
        }
    }
}

// Keys typed into the popup that is open at each moment, submenus included.
void Type(const std::string& keys) {
    for (char key : keys) {
        QTest::keyClick(QApplication::activePopupWidget(), key);
    }
}

TEST(PopupMenu, ARightPressOnADisplayOpensTheMainPopupAsPrepared) {
    WindowMenuRig rig;
    rig.Setup().LaunchEnable = 1;
    rig.controller.StartStop();
    const std::vector<std::string> prepared = testing::Listing(rig.Prepare(MenuOrigin::MainWindow));
    std::string resource;
    std::vector<std::string> shown;
    rig.RightPressOn(kLeftDisplay, [&](QMenu& menu) {
        resource = menu.objectName().toStdString();
        AddListing(menu, "", shown);
    });
    EXPECT_EQ(resource, "4000");
    EXPECT_EQ(shown, prepared);
}

TEST(PopupMenu, TheItemChosenTakesEffect) {
    const struct {
        int pressedOn;
        const char* keys;
        int32_t stayOnTop;
        int32_t floatIcon;
    } rows[] = {
        {kLeftDisplay, "a", 0, 0},  // "&Always On Top"
        {kRightBox, "it", 1, 2},    // "&Iconic Display", "&Taskbar Tray Icon"
        {kPrimeLabel, "if", 1, 1},  // "&Iconic Display", "&Floating Dialog"
        {kStartStop, "a", 1, 0},    // a button is not the window's place
        {kSetupList, "a", 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.pressedOn) + " " + row.keys);
        WindowMenuRig rig;
        rig.RightPressOn(row.pressedOn, [&](QMenu&) { Type(row.keys); });
        EXPECT_EQ(rig.settings.StayOnTop, row.stayOnTop);
        EXPECT_EQ(rig.settings.FloatIcon, row.floatIcon);
        // The pin buttons follow the menu as they follow themselves.
        EXPECT_EQ(rig.surface.Control<QWidget>(kPinned)->isVisible(), row.stayOnTop == 1);
        EXPECT_EQ(rig.surface.Control<QWidget>(kPin)->isVisible(), row.stayOnTop == 0);
        EXPECT_EQ(rig.surface.windowFlags().testFlag(Qt::WindowStaysOnTopHint), row.stayOnTop == 1);
    }
}

TEST(PopupMenu, ClosedWithoutAChoiceNothingHappens) {
    WindowMenuRig rig;
    bool opened = false;
    rig.RightPressOn(kLeftBox, [&](QMenu& menu) {
        opened = true;
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(rig.settings.StayOnTop, 1);
    EXPECT_TRUE(rig.menuHost.calls.empty());
    EXPECT_FALSE(rig.account.Timing());
}

// The tray's menu, which Qt shows wherever the tray is, from the X tray's panel to the copy a
// StatusNotifierItem host draws.
TEST(PopupMenu, AServedMenuIsPreparedAfreshAtEachOpening) {
    WindowMenuRig rig;
    QMenu served;
    ServePopupMenu(served, rig.menus, MenuOrigin::Tray);
    rig.controller.StartStop();
    served.popup(QPoint(10, 10));
    std::vector<std::string> shown;
    AddListing(served, "", shown);
    served.close();
    EXPECT_EQ(served.objectName(), "4001");
    EXPECT_EQ(shown, testing::Listing(rig.Prepare(MenuOrigin::Tray)));
}

TEST(PopupMenu, AServedMenuRunsOnlyWhatItOffersAtTheMomentOfTheChoice) {
    // A tray host may click an item of the copy it read before a session started, when
    // Configure was still in reach.
    const struct {
        bool timing;
        std::vector<std::string> calls;
    } rows[] = {
        {false, {"Configure 0"}},
        {true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.timing);
        WindowMenuRig rig;
        QMenu served;
        ServePopupMenu(served, rig.menus, MenuOrigin::Tray);
        if (row.timing) {
            rig.controller.StartStop();
        }
        auto* general = served.findChild<QAction*>(QString::number(popup_menu::kConfigureGeneral));
        ASSERT_NE(general, nullptr);
        general->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.menuHost.calls, row.calls);
    }
}

}  // namespace
}  // namespace dialtally
