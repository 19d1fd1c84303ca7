// The Configure sheet's pages: stored settings in, control states out; the user's changes
// back into the settings after OK; the enabling rules at opening and on each click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "config/lock_password.h"

#include "settings/cfg_display_ids.h"
#include "settings/cfg_general_ids.h"
#include "settings/cfg_log_ids.h"
#include "settings/cfg_security_ids.h"
#include "settings/cfg_sound_ids.h"
#include "settings/cfg_start_ids.h"
#include "tests/settings/configure_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

constexpr int kGeneral = 0, kStart = 1, kDisplay = 2, kLog = 3, kSound = 4, kSecurity = 5;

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

TEST(ConfigureGeneralPage, ShowsTheModePortAndCaptureWithTheirEnabledStates) {
    using namespace cfg_general;
    struct Case {
        int32_t mode, port, grabber;
        int checkedMode, checkedPort;  // ids, 0 for none
        bool portsEnabled, captureFileEnabled, whileTimingEnabled;
    };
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
        for (int port : {kPort1, kPort2, kPort3, kPort4}) {
            EXPECT_EQ(rig.Checked(port), port == c.checkedPort) << port;
            EXPECT_EQ(rig.Enabled(port), c.portsEnabled) << port;
        }
        EXPECT_EQ(rig.Checked(kCapture), c.grabber == 1);
        for (int id : {kCaptureFile, kCaptureFileLabel, kBrowse}) {
            EXPECT_EQ(rig.Enabled(id), c.captureFileEnabled) << id;
        }
        EXPECT_EQ(rig.Enabled(kCaptureWhileTiming), c.whileTimingEnabled);
        EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), "/home/user/capture.txt");
    }
}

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
    rig.files.answers.push_back("/data/clips.TXT");
    rig.Click(kBrowse);
    EXPECT_EQ(rig.files.kinds, std::vector<std::string>{"txt"});
    EXPECT_EQ(rig.files.startedAt, std::vector<std::string>{"/home/user/capture.txt"});
    EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), "/data/clips.TXT");
    rig.Click(kManual);
    rig.Click(kCapture);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.Grabber, 0);
    EXPECT_EQ(rig.settings.Port, 1);
    EXPECT_EQ(rig.settings.Mode, 1);
    EXPECT_EQ(rig.settings.GrabCarrier, 0);
    EXPECT_EQ(rig.settings.GrabName, "/data/clips.TXT");
}

TEST(ConfigureGeneralPage, RefusesACaptureFileNameTheStoreCannotKeep) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Grabber = 1;
    rig.Open(kGeneral);
    rig.On<QLineEdit>(kCaptureFile)->setText(QString(254, QChar('a')));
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
            rig.On<QAbstractButton>(box.id)->setChecked(!rig.Checked(box.id));
        }
        ASSERT_TRUE(rig.Ok());
        value = 1 - first;
        for (const StartBox& box : kStartBoxes) {
            EXPECT_EQ(rig.settings.*box.setting, value) << box.id;
            value = 1 - value;
        }
    }
}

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
    EXPECT_TRUE(rig.Enabled(kExitPrompt));
    rig.Click(kMinimized);
    rig.Click(kCarrierExit);
    rig.Click(kStartOnLaunch);
    EXPECT_TRUE(rig.Enabled(kCmdLineMin));
    EXPECT_FALSE(rig.Enabled(kCmdLineExit));
    EXPECT_FALSE(rig.Enabled(kShowSummary));
    EXPECT_TRUE(rig.Enabled(kStopOnExit));
}

TEST(ConfigureDisplayPage, TheFloatingDialogsChoicesNeedTheFloatingDialog) {
    using namespace cfg_display;
    const int buttons[] = {kNormalIcon, kFloatingDialog, kTrayIcon};
    for (int32_t floatIcon : {0, 1, 2}) {
        SCOPED_TRACE(floatIcon);
        ConfigureRig rig;
        rig.settings.FloatIcon = floatIcon;
        rig.settings.FDOnTop = 0;
        rig.settings.StayOnTop = 1;
        rig.settings.SaveWinPos = 0;
        rig.settings.Reset = 1;
        rig.Open(kDisplay);
        EXPECT_TRUE(rig.Checked(buttons[floatIcon]));
        EXPECT_EQ(rig.Enabled(kSelectFont), floatIcon == 1);
        EXPECT_EQ(rig.Enabled(kFloatingOnTop), floatIcon == 1);
        EXPECT_FALSE(rig.Checked(kFloatingOnTop));
        EXPECT_TRUE(rig.Checked(kStayOnTop));
        EXPECT_FALSE(rig.Checked(kSaveWinPos));
        EXPECT_TRUE(rig.Checked(kResetSession));

        const int next = buttons[(floatIcon + 1) % 3];
        rig.Click(next);
        EXPECT_EQ(rig.Enabled(kSelectFont), next == kFloatingDialog);
        EXPECT_EQ(rig.Enabled(kFloatingOnTop), next == kFloatingDialog);
        rig.Click(kStayOnTop);
        rig.Click(kSaveWinPos);
        rig.On<QAbstractButton>(kFloatingOnTop)->setChecked(true);
        ASSERT_TRUE(rig.Ok());
        EXPECT_EQ(rig.settings.FDOnTop, 1);
        EXPECT_EQ(rig.settings.FloatIcon, (floatIcon + 1) % 3);
        EXPECT_EQ(rig.settings.StayOnTop, 0);
        EXPECT_EQ(rig.settings.SaveWinPos, 1);
        EXPECT_EQ(rig.settings.Reset, 1);
    }
}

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
    EXPECT_EQ(rig.fonts.offered[0].pixelSize(), 13);
    EXPECT_EQ(rig.fontChanges, 1);
    EXPECT_EQ(rig.settings.FDface, "DejaVu Serif");
    EXPECT_EQ(rig.settings.FDheight, -20);
    EXPECT_EQ(rig.settings.FDweight, 700);
    EXPECT_EQ(rig.settings.FDitalic, 1);

    rig.Click(kTrayIcon);
    ASSERT_TRUE(rig.sheet->TurnTo(kGeneral));
    rig.Click(cfg_general::kAutoDetect);
    FindControl<QPushButton>(*rig.sheet, property_sheet::kCancel)->click();
    EXPECT_EQ(rig.settings.FloatIcon, 1);
    EXPECT_EQ(rig.settings.Mode, 1);
    EXPECT_EQ(rig.settings.FDface, "DejaVu Serif");

    // A font dialog closed without a choice changes nothing.
    rig.Open(kDisplay);
    rig.fonts.answer.reset();
    rig.Click(kSelectFont);
    EXPECT_EQ(rig.fontChanges, 1);
    EXPECT_EQ(rig.settings.FDheight, -20);
}

TEST(ConfigureLogPage, TheItemBoxesAreTheLowEightBitsOfLogOpt) {
    using namespace cfg_log;
    struct Case {
        uint32_t stored;
        int turned;  // a box the user clicks, 0 for none
        uint32_t saved;
    };
    const Case cases[] = {
        {511, 0, 255},
        {0xA5, kTime, 0xA7},
        {0x1FF00 | 0x80, kCallCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ConfigureRig rig;
        rig.settings.LogOpt = c.stored;
        rig.Open(kLog);
        for (size_t bit = 0; bit < kItems.size(); ++bit) {
            EXPECT_EQ(rig.Checked(kItems[bit]), (c.stored >> bit & 1) != 0) << bit;
        }
        if (c.turned != 0) {
            rig.Click(c.turned);
        }
        ASSERT_TRUE(rig.Ok());
        EXPECT_EQ(rig.settings.LogOpt, c.saved);
    }
}

TEST(ConfigureLogPage, StyleAndFilesGoBackAsShown) {
    using namespace cfg_log;
    ConfigureRig rig;
    rig.settings.LogRecFmt = 2;
    rig.settings.LogMode = 1;
    rig.settings.LogFile = 0;
    rig.Open(kLog);
    EXPECT_TRUE(rig.Checked(kOneLineData));
    EXPECT_TRUE(rig.Checked(kPrimeFiles));
    EXPECT_FALSE(rig.Checked(kLogFile));
    rig.Click(kLogFile);
    rig.Click(kThreeLine);
    rig.Click(kConnectionFiles);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.LogFile, 1);
    EXPECT_EQ(rig.settings.LogRecFmt, 0);
    EXPECT_EQ(rig.settings.LogMode, 2);
}

TEST(ConfigureLogPage, WithoutLoggingEveryOtherControlIsGrey) {
    using namespace cfg_log;
    std::vector<int> others{kEditLog, kItemsLabel};
    others.insert(others.end(), kStyles.begin(), kStyles.end());
    others.insert(others.end(), kFileModes.begin(), kFileModes.end());
    others.insert(others.end(), kItems.begin(), kItems.end());
    for (bool viewer : {true, false}) {
        SCOPED_TRACE(viewer);
        ConfigureRig rig;
        rig.withViewer = viewer;
        rig.settings.LogFile = 1;
        rig.Open(kLog);
        EXPECT_TRUE(rig.On<QWidget>(kViewLog)->isHidden());
        EXPECT_EQ(rig.Enabled(kViewLog), viewer);
        for (int id : others) {
            EXPECT_TRUE(rig.Enabled(id)) << id;
        }
        rig.Click(kLogFile);
        for (int id : others) {
            EXPECT_FALSE(rig.Enabled(id)) << id;
        }
        EXPECT_FALSE(rig.Enabled(kViewLog));
        rig.Click(kLogFile);
        EXPECT_TRUE(rig.Enabled(kCallCount));
        EXPECT_EQ(rig.Enabled(kViewLog), viewer);
    }
}

TEST(ConfigureLogPage, EditAndViewOpenTheLogOfTheModeShownOnThePage) {
    using namespace cfg_log;
    ConfigureRig rig;
    rig.settings.LogMode = 0;
    rig.Open(kLog);
    rig.Click(kEditLog);
    rig.Click(kConnectionFiles);
    rig.Click(kEditLog);
    rig.Click(kPrimeFiles);
    rig.Click(kViewLog);
    EXPECT_EQ(rig.edited, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(rig.viewed, std::vector<int32_t>{1});
    EXPECT_EQ(rig.settings.LogMode, 0) << "nothing reaches the settings before OK";
}

class ConfigureSoundPage : public ::testing::Test {
  protected:
    ConfigureSoundPage() {
        rig.settings.EnabWarnSnd = 1;
        rig.settings.WavFile = "/snd/warn.wav";
        rig.settings.WarnInt = 5;
        rig.settings.EnabStrtSnd = 0;
        rig.settings.StartSound = "/snd/start.WAV";
        rig.settings.EnabStopSnd = 1;
        rig.settings.EndSound = "";
        rig.Open(kSound);
    }
    QString Text(int id) const { return rig.On<QLineEdit>(id)->text(); }
    ConfigureRig rig;
};

TEST_F(ConfigureSoundPage, EachRowShowsItsSoundAndIsUsableOnlyWhileChecked) {
    using namespace cfg_sound;
    EXPECT_EQ(Text(kWarnFile), "/snd/warn.wav");
    EXPECT_EQ(Text(kInterval), "5");
    EXPECT_EQ(Text(kStartFile), "/snd/start.WAV");
    EXPECT_EQ(Text(kStopFile), "");
    EXPECT_TRUE(rig.Checked(kWarnSound));
    EXPECT_FALSE(rig.Checked(kStartSound));
    EXPECT_TRUE(rig.Checked(kStopSound));
    struct Row {
        int box;
        std::vector<int> controls;
        bool enabled;
    };
    const Row rows[] = {
        {kWarnSound, {kWarnFile, kWarnTest, kWarnBrowse, kInterval, kIntervalLabel}, true},
        {kStartSound, {kStartFile, kStartTest, kStartBrowse}, false},
        {kStopSound, {kStopFile, kStopTest, kStopBrowse}, true},
    };
    for (const Row& row : rows) {
        for (int id : row.controls) {
            EXPECT_EQ(rig.Enabled(id), row.enabled) << id;
        }
        rig.Click(row.box);
        for (int id : row.controls) {
            EXPECT_EQ(rig.Enabled(id), !row.enabled) << id;
        }
    }
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.EnabWarnSnd, 0);
    EXPECT_EQ(rig.settings.EnabStrtSnd, 1);
    EXPECT_EQ(rig.settings.EnabStopSnd, 0);
}

TEST_F(ConfigureSoundPage, MinutesOutsideOneTo999AreRefusedOnLeavingAndAtOk) {
    using namespace cfg_sound;
    for (const char* minutes : {"0", "1000"}) {
        SCOPED_TRACE(minutes);
        rig.boxes.texts.clear();
        rig.On<QLineEdit>(kInterval)->setText(minutes);
        EXPECT_FALSE(rig.sheet->TurnTo(kGeneral));
        EXPECT_FALSE(rig.Ok());
        EXPECT_EQ(rig.sheet->ActivePage(), kSound);
        ASSERT_EQ(rig.boxes.texts.size(), 2u);
        EXPECT_EQ(rig.boxes.texts[1], "Please enter an integer between 1 and 999.");
        EXPECT_EQ(rig.sheet->Page(kSound)->focusWidget(), rig.On<QLineEdit>(kInterval));
    }
    EXPECT_EQ(rig.settings.WarnInt, 5);
    rig.On<QLineEdit>(kInterval)->setText("999");
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.WarnInt, 999);
}

TEST_F(ConfigureSoundPage, BrowseFillsTheRowAndTestPlaysTheNameThePageHasTakenIn) {
    using namespace cfg_sound;
    rig.Click(kStopTest);
    EXPECT_TRUE(rig.sounds.played.empty()) << "an empty name plays nothing";
    rig.files.answers = {"/snd/bye.WAV", std::nullopt};
    rig.Click(kStopBrowse);
    rig.Click(kWarnBrowse);
    EXPECT_EQ(rig.files.kinds, (std::vector<std::string>{"wav", "wav"}));
    EXPECT_EQ(rig.files.startedAt, (std::vector<std::string>{"", "/snd/warn.wav"}));
    EXPECT_EQ(Text(kStopFile), "/snd/bye.WAV");
    EXPECT_EQ(Text(kWarnFile), "/snd/warn.wav") << "a cancelled dialog leaves the name";
    rig.Click(kStopTest);

    rig.On<QLineEdit>(kWarnFile)->setText("/snd/typed.wav");
    rig.Click(kWarnTest);
    ASSERT_TRUE(rig.sheet->TurnTo(kGeneral));
    ASSERT_TRUE(rig.sheet->TurnTo(kSound));
    rig.Click(kWarnTest);
    EXPECT_EQ(rig.sounds.played,
              (std::vector<std::string>{"/snd/bye.WAV", "/snd/warn.wav", "/snd/typed.wav"}));

    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.WavFile, "/snd/typed.wav");
    EXPECT_EQ(rig.settings.StartSound, "/snd/start.WAV");
    EXPECT_EQ(rig.settings.EndSound, "/snd/bye.WAV");
}

// The platform's own open-file dialog, answered by the test as a user would.
TEST(ConfigureFileChooser, OffersEachKindInBothCasesAndStartsAtTheCurrentFile) {
    QTemporaryDir dir;
    for (const char* name : {"a.wav", "B.WAV"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtFileChooser chooser;
    QStringList filters;
    QString startDirectory;
    QStringList preselected;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        startDirectory = dialog->directory().absolutePath();
        preselected = dialog->selectedFiles();
        dialog->selectFile(dir.filePath(QStringLiteral("a.wav")));
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> chosen = chooser.ChooseExistingFile(
        nullptr, kWaveFiles, dir.filePath(QStringLiteral("B.WAV")).toStdString());
    EXPECT_EQ(filters, (QStringList{"Wave Files (*.wav *.WAV)", "All Files (*)"}));
    EXPECT_EQ(startDirectory, QDir(dir.path()).absolutePath());
    EXPECT_EQ(preselected, QStringList{dir.filePath(QStringLiteral("B.WAV"))});
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("a.wav")).toStdString());

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(chooser.ChooseExistingFile(nullptr, kTextFiles, ""), std::nullopt);
    EXPECT_EQ(FileFilters(kTextFiles), (QStringList{"Text Files (*.txt *.TXT)", "All Files (*)"}));
}

class ConfigureSecurityPage : public ::testing::Test {
  protected:
    void Open(int32_t p1, int32_t p2, const std::string& password) {
        rig.settings.P1 = p1;
        rig.settings.P2 = p2;
        rig.settings.P3 = LockPassword::Hash(password);
        rig.Open(kSecurity);
    }
    QLineEdit* Password() const { return rig.On<QLineEdit>(cfg_security::kPassword); }
    ConfigureRig rig;
};

TEST_F(ConfigureSecurityPage, ThePasswordIsOfferedWhileEitherSheetIsLocked) {
    using namespace cfg_security;
    struct Case {
        int32_t p1, p2;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.p1 << c.p2);
        Open(c.p1, c.p2, "Secret");
        EXPECT_EQ(rig.Checked(kConfigureLocked), c.p1 == 1);
        EXPECT_EQ(rig.Checked(kEditLocked), c.p2 == 1);
        EXPECT_EQ(Password()->text(), "") << "the stored password is never shown";
        EXPECT_EQ(Password()->echoMode(), QLineEdit::Password);
        const bool locked = c.p1 == 1 || c.p2 == 1;
        EXPECT_EQ(rig.Enabled(kPassword), locked);
        EXPECT_EQ(rig.Enabled(kPasswordLabel), locked);
        // Whatever the other box says, the Configure lock alone asks for the password.
        if (c.p1 == 0) {
            rig.Click(kConfigureLocked);
        }
        EXPECT_TRUE(rig.Enabled(kPassword));
        EXPECT_TRUE(rig.Enabled(kPasswordLabel));
    }
    Open(1, 0, "Secret");
    rig.Click(kConfigureLocked);
    EXPECT_FALSE(rig.Enabled(kPassword));
    EXPECT_FALSE(rig.Enabled(kPasswordLabel));
}

TEST_F(ConfigureSecurityPage, AnEmptyFieldKeepsThePasswordAndANewOneIsStoredAsItsHash) {
    using namespace cfg_security;
    Open(1, 0, "Secret");
    const std::string stored = rig.settings.P3;
    rig.Click(kEditLocked);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.P1, 1);
    EXPECT_EQ(rig.settings.P2, 1);
    EXPECT_EQ(rig.settings.P3, stored);

    rig.Open(kSecurity);
    const std::string full(32, 'k');
    Password()->setText(QString::fromStdString(full));
    ASSERT_TRUE(rig.Ok());
    EXPECT_NE(rig.settings.P3.find("$argon2"), std::string::npos);
    EXPECT_TRUE(LockPassword::Matches(rig.settings.P3, full)) << "all 32 characters count";
    EXPECT_FALSE(LockPassword::Matches(rig.settings.P3, full.substr(0, 31)));
}

TEST_F(ConfigureSecurityPage, RefusesALongPasswordAndALockWithoutAny) {
    using namespace cfg_security;
    Open(0, 0, "");
    Password()->setText(QString(33, QChar('x')));
    rig.Click(kConfigureLocked);
    EXPECT_FALSE(rig.Ok());
    Password()->clear();
    EXPECT_FALSE(rig.Ok());
    EXPECT_EQ(rig.boxes.texts, (std::vector<std::string>{"Please enter no more than 32 characters.",
                                                         "Please enter a password."}));
    EXPECT_EQ(rig.sheet->Page(kSecurity)->focusWidget(), Password());
    rig.Click(kConfigureLocked);
    ASSERT_TRUE(rig.Ok()) << "without a lock no password is needed";
    EXPECT_EQ(rig.settings.P3, "");
}

TEST_F(ConfigureSecurityPage, UnlockingBothSheetsForgetsThePassword) {
    using namespace cfg_security;
    Open(1, 1, "Secret");
    rig.Click(kConfigureLocked);
    rig.Click(kEditLocked);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.P3, "");

    // Locking again then asks for a new password.
    rig.Open(kSecurity);
    rig.Click(kEditLocked);
    EXPECT_FALSE(rig.Ok());
    Password()->setText("Other");
    ASSERT_TRUE(rig.Ok());
    EXPECT_TRUE(LockPassword::Matches(rig.settings.P3, "Other"));
}

}  // namespace
}  // namespace dialtally::testing
