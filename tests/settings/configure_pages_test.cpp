// The Configure sheet and its General, Start and Display pages: stored settings in, control
// states out; the user's changes back into the settings after OK; the enabling rules at
// opening and on each click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "settings/cfg_display_ids.h"
#include "settings/cfg_general_ids.h"
#include "settings/cfg_start_ids.h"
#include "tests/settings/configure_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

// The tab texts are read by page index, so this also pins the order that the page constants in the
// rig rely on. Apply is grey on a sheet where nothing has been changed.
TEST(ConfigureSheet, HoldsItsSixPagesInOrderWithHelpAtItsTopic) {
    ConfigureRig rig;
    rig.Open(kGeneral);
    EXPECT_EQ(rig.sheet->windowTitle(), "General Configuration");
    QStringList tabs;
    for (int page = 0; page < ConfigureCommand::kPageCount; ++page) {
        tabs << rig.sheet->Page(page)->TabText();
    }
    EXPECT_EQ(tabs, (QStringList{"General", "Start", "Display", "Log", "Sound", "Security"}));
    EXPECT_FALSE(FindControl<QPushButton>(*rig.sheet, property_sheet::kApply)->isEnabled());
    FindControl<QPushButton>(*rig.sheet, property_sheet::kHelp)->click();
    EXPECT_EQ(rig.helpTopics, std::vector<int>{22});
}

// Checks the opening state for each combination. The ports need automatic detection (Mode 0), the
// capture file controls need capture on, and the capture-while-timing box needs both.
TEST(ConfigureGeneralPage, ShowsTheModePortAndCaptureWithTheirEnabledStates) {
    using namespace cfg_general;
    struct Case {
        int32_t mode, port, grabber;
        int checkedMode, checkedPort;  // ids, 0 for none
        bool portsEnabled, captureFileEnabled, whileTimingEnabled;
    };
    // The first row shows port 3 checked although the ports are grey: a disabled group still shows
    // its stored choice. The last row stores port 7, which has no button, so no port is checked.
    const Case cases[] = {
        {1, 3, 0, kManual, kPort3, false, false, false},
        {0, 2, 1, kAutoDetect, kPort2, true, true, true},
        // At opening the capture-while-timing box also needs automatic detection.
        {1, 1, 1, kManual, kPort1, false, true, false},
        {0, 7, 0, kAutoDetect, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Mode " << c.mode << " Port " << c.port);
        ConfigureRig rig;
        rig.settings.Mode = c.mode;
        rig.settings.Port = c.port;
        rig.settings.Grabber = c.grabber;
        rig.Open(kGeneral);
        EXPECT_TRUE(rig.Checked(c.checkedMode));
        // Comparing each port with checkedPort also covers the row without a match: 0 equals none
        // of the four ids, so each must be unchecked.
        for (int port : {kPort1, kPort2, kPort3, kPort4}) {
            EXPECT_EQ(rig.Checked(port), port == c.checkedPort) << port;
            EXPECT_EQ(rig.Enabled(port), c.portsEnabled) << port;
        }
        EXPECT_EQ(rig.Checked(kCapture), c.grabber == 1);
        for (int id : {kCaptureFile, kCaptureFileLabel, kBrowse}) {
            EXPECT_EQ(rig.Enabled(id), c.captureFileEnabled) << id;
        }
        EXPECT_EQ(rig.Enabled(kCaptureWhileTiming), c.whileTimingEnabled);
        // The name is shown whether or not capture is on; only the enabled state of its field
        // changes.
        EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), "/home/user/capture.txt");
    }
}

// After opening, the rules are split: the mode buttons drive the ports, and the capture box drives
// the file controls and the capture-while-timing box. So that box can be enabled in manual mode by
// clicks, although the same settings would open with it grey.
TEST(ConfigureGeneralPage, ClicksFollowTheirOwnRules) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Mode = 1;
    rig.settings.Grabber = 0;
    rig.Open(kGeneral);
    rig.Click(kAutoDetect);
    EXPECT_TRUE(rig.Enabled(kPort1));
    EXPECT_FALSE(rig.Enabled(kCaptureWhileTiming)) << "the mode buttons leave it alone";
    rig.Click(kCapture);
    EXPECT_TRUE(rig.Enabled(kCaptureWhileTiming));
    EXPECT_TRUE(rig.Enabled(kCaptureFile));
    rig.Click(kManual);
    EXPECT_FALSE(rig.Enabled(kPort4));
    EXPECT_TRUE(rig.Enabled(kCaptureWhileTiming)) << "the mode buttons leave it alone";
    rig.Click(kCapture);
    EXPECT_FALSE(rig.Enabled(kCaptureWhileTiming));
    EXPECT_FALSE(rig.Enabled(kBrowse));
}

// Changes made while a control was usable are stored even if it is grey by the time of OK: port 1
// and the new file name survive the switch to manual mode and capture off.
TEST(ConfigureGeneralPage, OkStoresTheChoices) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Mode = 0;
    rig.settings.Port = 3;
    rig.settings.Grabber = 1;
    rig.settings.GrabCarrier = 1;
    rig.Open(kGeneral);
    rig.Click(kPort1);
    rig.Click(kCaptureWhileTiming);
    // The answer must be queued before the click, because an empty script counts as a cancelled
    // dialog.
    rig.files.answers.push_back("/data/clips.TXT");
    rig.Click(kBrowse);
    EXPECT_EQ(rig.files.kinds, std::vector<std::string>{"txt"});
    EXPECT_EQ(rig.files.startedAt, std::vector<std::string>{"/home/user/capture.txt"});
    EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), "/data/clips.TXT");
    // These two clicks come last on purpose. Manual mode greys the ports and capture off greys the
    // browse button, and either would then ignore the clicks above.
    rig.Click(kManual);
    rig.Click(kCapture);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.Grabber, 0);
    EXPECT_EQ(rig.settings.Port, 1);
    EXPECT_EQ(rig.settings.Mode, 1);
    EXPECT_EQ(rig.settings.GrabCarrier, 0);
    EXPECT_EQ(rig.settings.GrabName, "/data/clips.TXT");
}

// The name is one character over the limit of 253. The page must show it uncut and refuse OK with
// the focus in the field, rather than shorten it silently.
TEST(ConfigureGeneralPage, RefusesACaptureFileNameTheStoreCannotKeep) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Grabber = 1;
    // Its edit stops at the limit; a file may hold a longer name, or a chooser give one.
    rig.captureFile = std::string(254, 'a');
    rig.Open(kGeneral);
    EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), QString(254, QChar('a')));
    EXPECT_FALSE(rig.Ok());
    ASSERT_EQ(rig.boxes.texts.size(), 1u);
    EXPECT_EQ(rig.boxes.texts[0], "Please enter no more than 253 characters.");
    EXPECT_EQ(rig.sheet->Page(kGeneral)->focusWidget(), rig.On<QLineEdit>(kCaptureFile));
}

// Each box of the Start page and the setting behind it.
struct StartBox {
    int32_t GeneralSettings::*setting;
    int id;
};
constexpr StartBox kStartBoxes[] = {
    {&GeneralSettings::Minimized, cfg_start::kMinimized},
    {&GeneralSettings::CmdLineMin, cfg_start::kCmdLineMin},
    {&GeneralSettings::CDExit, cfg_start::kCarrierExit},
    {&GeneralSettings::CmdLineExit, cfg_start::kCmdLineExit},
    {&GeneralSettings::ShowSummary, cfg_start::kShowSummary},
    {&GeneralSettings::ExitPrompt, cfg_start::kExitPrompt},
    {&GeneralSettings::MinOnStart, cfg_start::kMinOnStart},
    {&GeneralSettings::StartOnLaunch, cfg_start::kStartOnLaunch},
    {&GeneralSettings::AppLaunch, cfg_start::kStopOnExit},
};

// Neighbouring boxes get opposite values, so two swapped neighbours in the table or on the page
// would show up. The second round starts with the other value, so each box is seen both on and
// off.
TEST(ConfigureStartPage, EveryBoxShowsItsSettingAndOkStoresItTurned) {
    for (int32_t first : {0, 1}) {
        SCOPED_TRACE(first);
        ConfigureRig rig;
        int32_t value = first;
        for (const StartBox& box : kStartBoxes) {
            rig.settings.*box.setting = value;
            value = 1 - value;
        }
        rig.Open(kStart);
        value = first;
        for (const StartBox& box : kStartBoxes) {
            EXPECT_EQ(rig.Checked(box.id), value == 1) << box.id;
            value = 1 - value;
        }
        for (const StartBox& box : kStartBoxes) {
            // setChecked is used instead of a click because some boxes are grey while the box they
            // depend on is off, and click() would leave those unchanged.
            rig.On<QAbstractButton>(box.id)->setChecked(!rig.Checked(box.id));
        }
        ASSERT_TRUE(rig.Ok());
        // Each box was turned over, so the alternation now starts with the opposite value: a first
        // round of 0, 1, 0 must be stored as 1, 0, 1.
        value = 1 - first;
        for (const StartBox& box : kStartBoxes) {
            EXPECT_EQ(rig.settings.*box.setting, value) << box.id;
            value = 1 - value;
        }
    }
}

// kCmdLineMin follows kMinimized, kCmdLineExit and kShowSummary follow kCarrierExit, and
// kStopOnExit follows kStartOnLaunch. The three boxes start as off, on, off, so both directions
// are seen at opening and again after the clicks.
TEST(ConfigureStartPage, TheOnlyIfBoxesFollowTheBoxAboveThem) {
    using namespace cfg_start;
    ConfigureRig rig;
    rig.settings.Minimized = 0;
    rig.settings.CDExit = 1;
    rig.settings.StartOnLaunch = 0;
    rig.Open(kStart);
    EXPECT_FALSE(rig.Enabled(kCmdLineMin));
    EXPECT_TRUE(rig.Enabled(kCmdLineExit));
    EXPECT_TRUE(rig.Enabled(kShowSummary));
    EXPECT_FALSE(rig.Enabled(kStopOnExit));
    // The exit prompt depends on none of these boxes; it sits beside the dependent ones and must
    // not be greyed with them.
    EXPECT_TRUE(rig.Enabled(kExitPrompt));
    rig.Click(kMinimized);
    rig.Click(kCarrierExit);
    rig.Click(kStartOnLaunch);
    EXPECT_TRUE(rig.Enabled(kCmdLineMin));
    EXPECT_FALSE(rig.Enabled(kCmdLineExit));
    EXPECT_FALSE(rig.Enabled(kShowSummary));
    EXPECT_TRUE(rig.Enabled(kStopOnExit));
}

// The font button and the floating on-top box are usable only while the floating dialog is the
// chosen icon, both at opening and after a click on another icon.
TEST(ConfigureDisplayPage, TheFloatingDialogsChoicesNeedTheFloatingDialog) {
    using namespace cfg_display;
    // The position in this array is the stored FloatIcon value, so 1 is the floating dialog.
    const int buttons[] = {kNormalIcon, kFloatingDialog, kTrayIcon};
    for (int32_t floatIcon : {0, 1, 2}) {
        SCOPED_TRACE(floatIcon);
        ConfigureRig rig;
        rig.settings.FloatIcon = floatIcon;
        rig.settings.FDOnTop = 0;
        rig.settings.StayOnTop = 1;
        rig.settings.SaveWinPos = 0;
        rig.settings.Reset = 1;
        // Gives 0, 1, 0 over the three rounds, so the notifications box is seen in both states and
        // is expected to be turned over after OK.
        rig.settings.Notifications = floatIcon % 2;
        rig.Open(kDisplay);
        EXPECT_TRUE(rig.Checked(buttons[floatIcon]));
        EXPECT_EQ(rig.Enabled(kSelectFont), floatIcon == 1);
        EXPECT_EQ(rig.Enabled(kFloatingOnTop), floatIcon == 1);
        EXPECT_FALSE(rig.Checked(kFloatingOnTop));
        EXPECT_TRUE(rig.Checked(kStayOnTop));
        EXPECT_FALSE(rig.Checked(kSaveWinPos));
        EXPECT_TRUE(rig.Checked(kResetSession));
        EXPECT_EQ(rig.Checked(kNotifications), floatIcon % 2 == 1);

        // Moves on by one and wraps round: 0 to 1, 1 to 2, 2 to 0. The rounds thus cover entering
        // the floating dialog, leaving it, and a change that does not involve it.
        const int next = buttons[(floatIcon + 1) % 3];
        rig.Click(next);
        EXPECT_EQ(rig.Enabled(kSelectFont), next == kFloatingDialog);
        EXPECT_EQ(rig.Enabled(kFloatingOnTop), next == kFloatingDialog);
        rig.Click(kStayOnTop);
        rig.Click(kSaveWinPos);
        rig.Click(kNotifications);
        // The box is grey in two of the three rounds, where a click would do nothing. Its state
        // must still be stored.
        rig.On<QAbstractButton>(kFloatingOnTop)->setChecked(true);
        ASSERT_TRUE(rig.Ok());
        EXPECT_EQ(rig.settings.FDOnTop, 1);
        EXPECT_EQ(rig.settings.FloatIcon, (floatIcon + 1) % 3);
        EXPECT_EQ(rig.settings.StayOnTop, 0);
        EXPECT_EQ(rig.settings.SaveWinPos, 1);
        // Nothing turned this box, so its value must come through OK unchanged.
        EXPECT_EQ(rig.settings.Reset, 1);
        EXPECT_EQ(rig.settings.Notifications, 1 - floatIcon % 2);
    }
}

// A chosen font goes straight into the settings and is announced to observers, while the page's
// other changes wait for OK. Cancel therefore drops the icon and the mode but leaves the font.
TEST(ConfigureDisplayPage, AChosenFontStaysAfterCancelWhileEverythingElseGoes) {
    using namespace cfg_display;
    ConfigureRig rig;
    rig.settings.FloatIcon = 1;
    rig.settings.FDface = "DejaVu Sans";
    rig.settings.FDheight = -13;
    rig.Open(kDisplay);
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPixelSize(20);
    chosen.setItalic(true);
    chosen.setWeight(QFont::Bold);
    rig.fonts.answer = chosen;
    rig.Click(kSelectFont);
    ASSERT_EQ(rig.fonts.offered.size(), 1u);
    EXPECT_EQ(rig.fonts.offered[0].family(), "DejaVu Sans");
    // The stored height is the negated pixel size: -13 is offered as 13 pixels, and a choice of 20
    // pixels is stored as -20.
    EXPECT_EQ(rig.fonts.offered[0].pixelSize(), 13);
    EXPECT_EQ(rig.fontChanges, 1);
    EXPECT_EQ(rig.settings.FDface, "DejaVu Serif");
    EXPECT_EQ(rig.settings.FDheight, -20);
    EXPECT_EQ(rig.settings.FDweight, 700);
    EXPECT_EQ(rig.settings.FDitalic, 1);

    rig.Click(kTrayIcon);
    // The rig looks up controls on the active page, so the sheet must be on General before
    // kAutoDetect can be clicked.
    ASSERT_TRUE(rig.sheet->TurnTo(kGeneral));
    rig.Click(cfg_general::kAutoDetect);
    FindControl<QPushButton>(*rig.sheet, property_sheet::kCancel)->click();
    EXPECT_EQ(rig.settings.FloatIcon, 1);
    EXPECT_EQ(rig.settings.Mode, 1);
    EXPECT_EQ(rig.settings.FDface, "DejaVu Serif");

    // A font dialog closed without a choice changes nothing.
    rig.Open(kDisplay);
    // The fake keeps giving the same font until it is reset. Without this, the click would choose
    // the serif font again instead of acting as a cancelled dialog.
    rig.fonts.answer.reset();
    rig.Click(kSelectFont);
    EXPECT_EQ(rig.fontChanges, 1);
    EXPECT_EQ(rig.settings.FDheight, -20);
}

}  // namespace
}  // namespace dialtally::testing
