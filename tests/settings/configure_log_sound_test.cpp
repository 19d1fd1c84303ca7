// The Configure sheet's Log and Sound pages and its file chooser: stored settings in, control
// states out, the changes back after OK, the enabling rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "settings/cfg_log_ids.h"
#include "settings/cfg_sound_ids.h"
#include "tests/settings/configure_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

// Each row opens a fresh rig on a stored mask, compares the boxes with its bits, may turn one box,
// and compares the mask that OK gives back. Bits above the low eight have no box and do not
// survive OK.
TEST(ConfigureLogPage, TheItemBoxesAreTheLowEightBitsOfLogOpt) {
    using namespace cfg_log;
    struct Case {
        uint32_t stored;
        int turned;  // a box the user clicks, 0 for none
        uint32_t saved;
    };
    // 511 is 0x1FF, so all eight boxes are on and bit 8 is lost, giving 255. 0xA5 has bit 1 clear,
    // and turning kTime on sets it: 0xA5 + 2 = 0xA7. In the last row only bit 7 of the low eight
    // is set, so turning kCallCount off leaves 0.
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
        // The index in kItems is the bit number, so the order of that list is part of the stored
        // format. The shift binds tighter than the &, which picks out the single bit.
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

// The stored numbers pick one button of each group: format 2 is kOneLineData and 0 is kThreeLine,
// mode 1 is kPrimeFiles and 2 is kConnectionFiles.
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
    // Logging has to go on first. It opens switched off, which greys the style and file buttons,
    // and click() on a disabled button does nothing.
    rig.Click(kLogFile);
    rig.Click(kThreeLine);
    rig.Click(kConnectionFiles);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.LogFile, 1);
    EXPECT_EQ(rig.settings.LogRecFmt, 0);
    EXPECT_EQ(rig.settings.LogMode, 2);
}

// The test runs with and without a log viewer, because kViewLog depends on two things: logging
// being on and a viewer having been supplied. The other controls depend on logging alone.
TEST(ConfigureLogPage, WithoutLoggingEveryOtherControlIsGrey) {
    using namespace cfg_log;
    std::vector<int> others{kEditLog, kItemsLabel};
    others.insert(others.end(), kStyles.begin(), kStyles.end());
    others.insert(others.end(), kFileModes.begin(), kFileModes.end());
    others.insert(others.end(), kItems.begin(), kItems.end());
    for (bool viewer : {true, false}) {
        SCOPED_TRACE(viewer);
        ConfigureRig rig;
        // This must be set before Open, which builds the services and leaves viewLog empty when
        // there is no viewer.
        rig.withViewer = viewer;
        rig.settings.LogFile = 1;
        rig.Open(kLog);
        // The view button stays hidden even with a viewer, so its enabled state is checked
        // separately from its visibility.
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
        // Turning logging on again must bring back the opening state, including a view button that
        // stays grey when there is no viewer.
        rig.Click(kLogFile);
        EXPECT_TRUE(rig.Enabled(kCallCount));
        EXPECT_EQ(rig.Enabled(kViewLog), viewer);
    }
}

// The callbacks get the mode of the button now selected on the page, not the stored one. The
// clicks give edit with 0, edit with 2 and view with 1, while LogMode stays 0. Logging must be on
// in the arranged settings, or kEditLog would be grey and ignore its clicks.
TEST(ConfigureLogPage, EditAndViewOpenTheLogOfTheModeShownOnThePage) {
    using namespace cfg_log;
    ConfigureRig rig;
    rig.settings.LogMode = 0;
    rig.Open(kLog);
    rig.Click(kEditLog);
    rig.Click(kConnectionFiles);
    rig.Click(kEditLog);
    rig.Click(kPrimeFiles);
    // The button is hidden, but click() asks only whether it is enabled, so the call still gets
    // through.
    rig.Click(kViewLog);
    EXPECT_EQ(rig.edited, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(rig.viewed, std::vector<int32_t>{1});
    EXPECT_EQ(rig.settings.LogMode, 0) << "nothing reaches the settings before OK";
}

// Opens the Sound page with a different state in each row: warning on with a file, start off with
// a file, stop on with an empty name. A test that needs other stored values must set them and open
// the sheet again, since the page is already filled when the test body starts.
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
    // The interval and its label belong to the warning row, so they go grey together with the
    // warning's file controls.
    const Row rows[] = {
        {kWarnSound, {kWarnFile, kWarnTest, kWarnBrowse, kInterval, kIntervalLabel}, true},
        {kStartSound, {kStartFile, kStartTest, kStartBrowse}, false},
        {kStopSound, {kStopFile, kStopTest, kStopBrowse}, true},
    };
    for (const Row& row : rows) {
        for (int id : row.controls) {
            EXPECT_EQ(rig.Enabled(id), row.enabled) << id;
        }
        // One click turns the row's box over, so each control must now have the opposite state.
        // The same clicks produce the values expected after OK: 1, 0, 1 become 0, 1, 0.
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

// 0 and 1000 lie just outside the accepted range, and 999 is its upper end. A refusal must keep
// the Sound page active with the focus in the interval field.
TEST_F(ConfigureSoundPage, MinutesOutsideOneTo999AreRefusedOnLeavingAndAtOk) {
    using namespace cfg_sound;
    for (const char* minutes : {"0", "1000"}) {
        SCOPED_TRACE(minutes);
        // Both rounds share one rig, so messages from the round before would upset the count
        // below.
        rig.boxes.texts.clear();
        rig.On<QLineEdit>(kInterval)->setText(minutes);
        EXPECT_FALSE(rig.sheet->TurnTo(kGeneral));
        EXPECT_FALSE(rig.Ok());
        EXPECT_EQ(rig.sheet->ActivePage(), kSound);
        // One message comes from the refused page turn and one from the refused OK, so index 1 is
        // the one shown at OK.
        ASSERT_EQ(rig.boxes.texts.size(), 2u);
        EXPECT_EQ(rig.boxes.texts[1], "Please enter an integer between 1 and 999.");
        EXPECT_EQ(rig.sheet->Page(kSound)->focusWidget(), rig.On<QLineEdit>(kInterval));
    }
    EXPECT_EQ(rig.settings.WarnInt, 5);
    rig.On<QLineEdit>(kInterval)->setText("999");
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.WarnInt, 999);
}

// Test plays the name the page holds, which is not always the text in the field. A browsed name is
// taken in at once, a typed one when the page is left.
TEST_F(ConfigureSoundPage, BrowseFillsTheRowAndTestPlaysTheNameThePageHasTakenIn) {
    using namespace cfg_sound;
    rig.Click(kStopTest);
    EXPECT_TRUE(rig.sounds.played.empty()) << "an empty name plays nothing";
    // The answers are used in click order: the stop row gets the file, the warning row gets the
    // cancelled dialog.
    rig.files.answers = {"/snd/bye.WAV", std::nullopt};
    rig.Click(kStopBrowse);
    rig.Click(kWarnBrowse);
    EXPECT_EQ(rig.files.kinds, (std::vector<std::string>{"wav", "wav"}));
    EXPECT_EQ(rig.files.startedAt, (std::vector<std::string>{"", "/snd/warn.wav"}));
    EXPECT_EQ(Text(kStopFile), "/snd/bye.WAV");
    EXPECT_EQ(Text(kWarnFile), "/snd/warn.wav") << "a cancelled dialog leaves the name";
    rig.Click(kStopTest);

    rig.On<QLineEdit>(kWarnFile)->setText("/snd/typed.wav");
    // The typed name is not taken in yet, so this still plays /snd/warn.wav. After the turn to
    // another page and back, the same click plays /snd/typed.wav.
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
    // ChooseExistingFile blocks in the dialog's own event loop, so the answer must be queued
    // before the call. The zero timer then fires inside that loop, when the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        startDirectory = dialog->directory().absolutePath();
        preselected = dialog->selectedFiles();
        dialog->selectFile(dir.filePath(QStringLiteral("a.wav")));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> chosen = chooser.ChooseExistingFile(
        nullptr, kWaveFiles, dir.filePath(QStringLiteral("B.WAV")).toStdString());
    EXPECT_EQ(filters, (QStringList{"Wave Files (*.wav *.WAV)", "All Files (*)"}));
    EXPECT_EQ(startDirectory, QDir(dir.path()).absolutePath());
    EXPECT_EQ(preselected, QStringList{dir.filePath(QStringLiteral("B.WAV"))});
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("a.wav")).toStdString());

    // Closing the dialog without a choice must come back as nullopt, not as an empty name.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(chooser.ChooseExistingFile(nullptr, kTextFiles, ""), std::nullopt);
    EXPECT_EQ(FileFilters(std::span(&kTextFiles, 1)),
              (QStringList{"Text Files (*.txt *.TXT)", "All Files (*)"}));
}

}  // namespace
}  // namespace dialtally::testing
