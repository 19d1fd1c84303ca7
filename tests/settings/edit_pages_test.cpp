// The Edit sheet's General, Warning, Resets and Values pages: a setup's working copy in,
// control states out; the user's changes back into the copy after OK; the enabling, showing
// and relabelling rules; the checks that keep a page open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "settings/edit_counters_ids.h"
#include "settings/edit_general_ids.h"
#include "settings/edit_resets_ids.h"
#include "settings/edit_warning_ids.h"
#include "tests/settings/edit_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

// These three are tested as a group: shown for a dial-up entry, and enabled when launch is on as
// well.
constexpr int kBatchControls[] = {edit_general::kBatchLabel, edit_general::kBatchFile,
                                  edit_general::kBatchBrowse};

TEST(EditPages, CarryTheirCaptionsAndResourceNumbers) {
    EditRig rig;
    rig.Open(kEditGeneral);
    QStringList tabs, names;
    // The page constants are consecutive, but the resource names are not: 2021 is left out between
    // Warning and Resets.
    for (int page = kEditGeneral; page <= kEditValues; ++page) {
        tabs << rig.sheet->Page(page)->TabText();
        names << rig.sheet->Page(page)->objectName();
    }
    EXPECT_EQ(tabs, (QStringList{"General", "Warning", "Resets", "Values"}));
    EXPECT_EQ(names, (QStringList{"2019", "2020", "2022", "2023"}));
}

TEST(EditGeneralPage, ShowsTheSetupWithItsEnabledAndShownStates) {
    using namespace edit_general;
    struct Case {
        const char* what;
        // The stored values: type is 0 for a dial-up entry, 1 for a program and -1 when neither
        // has been chosen.
        int32_t launch, type, delay;
        // The expected states follow different inputs. The launch controls follow launch, the
        // batch controls are shown for type 0 and enabled if launch is on too, and the seconds
        // follow delay whatever launch says, as the last case shows.
        bool launchControls, batchShown, batchEnabled, seconds;
    };
    const Case cases[] = {
        {"a new setup", 0, -1, 0, false, false, false, false},
        {"a program launched", 1, 1, 1, true, false, false, true},
        {"a dial-up entry launched", 1, 0, 0, true, true, true, false},
        {"a dial-up entry not launched", 0, 0, 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditRig rig;
        rig.values.position = 5;
        rig.values.LaunchEnable = c.launch;
        rig.values.LaunchNormPgm = c.type;
        rig.values.CDelay = c.delay;
        rig.values.CDelaySecs = 45;
        rig.values.Title = "Work ISP";
        rig.values.LaunchProgram = "/usr/bin/mutt";
        rig.values.BatchFile = "/home/ann/mail.cba";
        rig.Open(kEditGeneral);
        EXPECT_EQ(rig.Label(kPosition), "Connection Number 5");
        EXPECT_EQ(rig.Checked(kEnableLaunch), c.launch == 1);
        EXPECT_EQ(rig.Checked(kDialUpEntry), c.type == 0);
        // With type -1 both radio buttons have to be clear.
        EXPECT_EQ(rig.Checked(kNormalProgram), c.type == 1);
        EXPECT_EQ(rig.Checked(kCarrierDelay), c.delay == 1);
        // The texts are the same in the four cases, which shows that an edit is filled even while
        // it is disabled or hidden.
        EXPECT_EQ(rig.Text(kTitle), "Work ISP");
        EXPECT_EQ(rig.Text(kProgram), "/usr/bin/mutt");
        EXPECT_EQ(rig.Text(kBatchFile), "/home/ann/mail.cba");
        EXPECT_EQ(rig.Text(kDelaySeconds), "45");
        for (int id : {kProgram, kProgramBrowse, kDialUpEntry, kNormalProgram}) {
            EXPECT_EQ(rig.Enabled(id), c.launchControls) << id;
        }
        for (int id : kBatchControls) {
            EXPECT_EQ(rig.Shown(id), c.batchShown) << id;
            EXPECT_EQ(rig.Enabled(id), c.batchEnabled) << id;
        }
        for (int id : {kDelaySeconds, kSecondsLabel}) {
            EXPECT_EQ(rig.Enabled(id), c.seconds) << id;
        }
    }
}

TEST(EditGeneralPage, ClicksShowAndEnableTheBatchAndDelayControls) {
    using namespace edit_general;
    EditRig rig;
    // The launch type buttons only work with launch enabled, so a dial-up entry with launch
    // clear comes from the stored setup.
    rig.values.LaunchNormPgm = 0;
    rig.Open(kEditGeneral);
    for (int id : kBatchControls) {
        EXPECT_TRUE(rig.Shown(id)) << id;
        EXPECT_FALSE(rig.Enabled(id)) << id;
    }
    // This one click is enough to enable the batch controls, since the stored type is already a
    // dial-up entry.
    rig.Click(kEnableLaunch);
    for (int id : kBatchControls) {
        EXPECT_TRUE(rig.Enabled(id)) << id;
    }
    EXPECT_TRUE(rig.Enabled(kProgram));
    // Choosing a program must disable the batch controls as well as hide them, although launch is
    // still on.
    rig.Click(kNormalProgram);
    for (int id : kBatchControls) {
        EXPECT_FALSE(rig.Shown(id)) << id;
        EXPECT_FALSE(rig.Enabled(id)) << id;
    }
    rig.Click(kDialUpEntry);
    EXPECT_TRUE(rig.Enabled(kBatchFile));
    // Turning launch off disables the batch controls without hiding them, because whether they are
    // shown depends on the type, and that is still a dial-up entry.
    rig.Click(kEnableLaunch);
    EXPECT_FALSE(rig.Enabled(kBatchFile));
    EXPECT_FALSE(rig.Enabled(kProgramBrowse));
    EXPECT_TRUE(rig.Shown(kBatchFile));

    // Launch is off at this point, so the delay box is seen to work independently of it.
    rig.Click(kCarrierDelay);
    EXPECT_TRUE(rig.Enabled(kDelaySeconds));
    EXPECT_TRUE(rig.Enabled(kSecondsLabel));
    rig.Click(kCarrierDelay);
    EXPECT_FALSE(rig.Enabled(kDelaySeconds));
    EXPECT_FALSE(rig.Enabled(kSecondsLabel));
}

TEST(EditGeneralPage, OkTakesEveryControlAndLeavesThePosition) {
    using namespace edit_general;
    EditRig rig;
    rig.values.position = 3;
    // A stored name is needed here: without it, the empty text expected after OK would prove
    // nothing.
    rig.values.BatchFile = "/home/ann/old.cba";
    rig.Open(kEditGeneral);
    // Launch has to be turned on first, since the type buttons are disabled until then.
    rig.Click(kEnableLaunch);
    rig.Click(kDialUpEntry);
    // The first letter lies outside ASCII, so the check after OK also covers the conversion from
    // the edit's text back to a std::string.
    rig.Type(kTitle, "Évora dial-in");
    rig.Type(kProgram, "Evora");
    rig.Type(kBatchFile, "");
    rig.Click(kCarrierDelay);
    // 60 is the upper end of the accepted range.
    rig.Type(kDelaySeconds, "60");
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.values.LaunchEnable, 1);
    EXPECT_EQ(rig.values.LaunchNormPgm, 0);
    EXPECT_EQ(rig.values.Title, "Évora dial-in");
    EXPECT_EQ(rig.values.LaunchProgram, "Evora");
    EXPECT_EQ(rig.values.BatchFile, "");
    EXPECT_EQ(rig.values.CDelay, 1);
    EXPECT_EQ(rig.values.CDelaySecs, 60);
    EXPECT_EQ(rig.values.position, 3);
}

TEST(EditGeneralPage, ANewSetupKeepsNoLaunchTypeSelected) {
    EditRig rig;
    rig.Open(kEditGeneral);
    rig.Type(edit_general::kTitle, "Connection 5");
    ASSERT_TRUE(rig.Ok());
    // Two clear buttons have to be read as -1. Taken as 0 or 1, they would turn a new setup into a
    // dial-up entry or a program on the first OK.
    EXPECT_EQ(rig.values.LaunchNormPgm, -1);
    EXPECT_EQ(rig.values.Title, "Connection 5");
}

TEST(EditGeneralPage, ProgramBrowseOffersProgramFilesUnlessTheTypeIsADialUpEntry) {
    using namespace edit_general;
    EditRig rig;
    // The Browse button is disabled while launch is off. The type stays at -1, so the first click
    // shows that a setup without a type gets the file dialog too.
    rig.values.LaunchEnable = 1;
    rig.values.LaunchProgram = "/usr/bin/old";
    rig.Open(kEditGeneral);
    // The scripted chooser's answer has to be queued before the click, which asks for it at once.
    rig.files.answers.push_back("/usr/local/bin/fetchmail");
    rig.Click(kProgramBrowse);
    ASSERT_EQ(rig.files.filters.size(), 1u);
    EXPECT_EQ(rig.files.filters[0],
              (QStringList{"Programs (*)", "DQX Batch Files (*.cba *.CBA)", "All Files (*)"}));
    // The dialog starts from the path already in the edit.
    EXPECT_EQ(rig.files.startedAt, std::vector<std::string>{"/usr/bin/old"});
    EXPECT_EQ(rig.Text(kProgram), "/usr/local/bin/fetchmail");
    EXPECT_TRUE(rig.entryListOpenedAt.empty());

    rig.Click(kDialUpEntry);
    rig.Type(kProgram, "Office");
    rig.entryChosen = std::nullopt;
    rig.Click(kProgramBrowse);
    EXPECT_EQ(rig.Text(kProgram), "Office") << "a cancelled entry list changes nothing";
    rig.entryChosen = "Home ISP";
    rig.Click(kProgramBrowse);
    // Both lists opened at "Office", since the cancelled one left the text alone.
    EXPECT_EQ(rig.entryListOpenedAt, (std::vector<std::string>{"Office", "Office"}));
    EXPECT_EQ(rig.Text(kProgram), "Home ISP");
    EXPECT_EQ(rig.files.filters.size(), 1u) << "no file dialog for a dial-up entry";

    rig.files.answers.push_back("/home/ann/night.CBA");
    // The dial-up type chosen above keeps this button in view. Its dialog offers batch lists first
    // and has no filter for programs.
    rig.Click(kBatchBrowse);
    ASSERT_EQ(rig.files.filters.size(), 2u);
    EXPECT_EQ(rig.files.filters[1],
              (QStringList{"DQX Batch Files (*.cba *.CBA)", "All Files (*)"}));
    EXPECT_EQ(rig.Text(kBatchFile), "/home/ann/night.CBA");
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.values.LaunchProgram, "Home ISP");
    EXPECT_EQ(rig.values.BatchFile, "/home/ann/night.CBA");
}

// The platform's own dialog: the first kind is the filter it opens with and gives a typed
// name its extension; a program has none to give.
TEST(EditGeneralPage, TheFileDialogOpensAtTheFirstKindWithItsExtension) {
    struct Case {
        std::vector<FileKind> kinds;
        QString selectedFilter, defaultSuffix;
    };
    const Case cases[] = {
        {{kPrograms, kBatchLists}, "Programs (*)", ""},
        {{kBatchLists}, "DQX Batch Files (*.cba *.CBA)", "cba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectedFilter.toStdString());
        QString selectedFilter, defaultSuffix;
        // ChooseExistingFile blocks in the dialog's own event loop, so the look at the dialog has
        // to be scheduled beforehand. The timer fires once that loop runs, copies the two settings
        // while the dialog exists and then rejects it. That ends the blocking call, which reports
        // the rejection as an empty optional.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            selectedFilter = dialog->selectedNameFilter();
            defaultSuffix = dialog->defaultSuffix();
            dialog->reject();
        });
        QtFileChooser chooser;
        EXPECT_EQ(chooser.ChooseExistingFile(nullptr, c.kinds, ""), std::nullopt);
        EXPECT_EQ(selectedFilter, c.selectedFilter);
        EXPECT_EQ(defaultSuffix, c.defaultSuffix);
    }
}

TEST(EditWarningPage, ShowsTheValuesAndEnablesThemWithTheBox) {
    using namespace edit_warning;
    // The labels are listed beside their edits because they have to be enabled and disabled
    // together with them.
    const int dependants[] = {kTotal,   kTotalLabel,   kPrime, kPrimeLabel,
                              kSession, kSessionLabel, kDaily, kDailyLabel};
    for (int32_t enabled : {0, 1}) {
        SCOPED_TRACE(enabled);
        EditRig rig;
        rig.values.WarnEnable = enabled;
        rig.values.WarnTtlData = 36000;
        rig.values.WarnPrimeData = 18000;
        rig.values.WarnSessData = 6000;
        // Times are kept in tenths of a second, so 600 is one minute. A negative time puts its
        // minus in front of the leading space: "- 00:01:00".
        rig.values.WarnTodayData = -600;
        rig.Open(kEditWarning);
        EXPECT_EQ(rig.Checked(kEnable), enabled == 1);
        // The times are expected in both passes, so a disabled edit still shows its value.
        EXPECT_EQ(rig.Text(kTotal), " 01:00:00");
        EXPECT_EQ(rig.Text(kPrime), " 00:30:00");
        EXPECT_EQ(rig.Text(kSession), " 00:10:00");
        EXPECT_EQ(rig.Text(kDaily), "- 00:01:00");
        for (int id : dependants) {
            EXPECT_EQ(rig.Enabled(id), enabled == 1) << id;
        }
        // One click reverses the box, so the first pass sees the controls go from disabled to
        // enabled and the second sees the opposite.
        rig.Click(kEnable);
        for (int id : dependants) {
            EXPECT_EQ(rig.Enabled(id), enabled == 0) << id;
        }
    }
}

TEST(EditWarningPage, OkTakesTheParsedTimesAndTheBox) {
    using namespace edit_warning;
    EditRig rig;
    rig.Open(kEditWarning);
    rig.Click(kEnable);
    // Hours may have more than two digits: 100 * 36000 = 3600000.
    rig.Type(kTotal, "100:00:00");
    rig.Type(kPrime, "1:30:00");
    // Parts need no leading zeros; 45 seconds are stored as 450.
    rig.Type(kSession, "0:0:45");
    // The sign applies to the whole time: -2 * 36000 = -72000.
    rig.Type(kDaily, "-2:00:00");
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.values.WarnEnable, 1);
    EXPECT_EQ(rig.values.WarnTtlData, 3600000);
    EXPECT_EQ(rig.values.WarnPrimeData, 54000);
    EXPECT_EQ(rig.values.WarnSessData, 450);
    EXPECT_EQ(rig.values.WarnTodayData, -72000);
}

TEST(EditResetsPage, RelabelsTheTextsAroundTheEditByMode) {
    using namespace edit_resets;
    struct Row {
        int32_t mode;
        const char *above, *below;
        bool editEnabled;
    };
    // With no mode stored the texts read as they do for the monthly reset, but the edit is
    // disabled. That row comes last so that the others stand at the index of their mode.
    const Row rows[] = {
        {0, "", "", false},
        {1, "Reset At", "O'Clock", true},
        {2, "Reset On What", "Day Of The Week", true},
        {3, "Reset On What", "Day Of The Month", true},
        {-1, "Reset On What", "Day Of The Month", false},
    };
    // Indexed by mode, so a stored mode of -1 matches none of the buttons in the loop below.
    const int buttons[] = {kNoResets, kDaily, kWeekly, kMonthly};
    // Each row is opened as the stored mode and then put through the four buttons in turn. Opened
    // at 3, for example, the first click goes to mode 0 and has to clear both texts.
    for (const Row& stored : rows) {
        SCOPED_TRACE(stored.mode);
        EditRig rig;
        rig.values.ResetMode = stored.mode;
        rig.values.resetText = "Friday";
        rig.Open(kEditResets);
        EXPECT_EQ(rig.Text(kResetText), "Friday");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(rig.Checked(buttons[i]), i == stored.mode) << buttons[i];
        }
        EXPECT_EQ(rig.Label(kTextAbove), stored.above);
        EXPECT_EQ(rig.Label(kTextBelow), stored.below);
        EXPECT_EQ(rig.Enabled(kResetText), stored.editEnabled);
        // Each button relabels from whatever was shown before.
        for (const Row& clicked : rows) {
            // Mode -1 has no button; it can be stored but not clicked.
            if (clicked.mode < 0) {
                continue;
            }
            rig.Click(buttons[clicked.mode]);
            EXPECT_EQ(rig.Label(kTextAbove), clicked.above) << clicked.mode;
            EXPECT_EQ(rig.Label(kTextBelow), clicked.below) << clicked.mode;
            EXPECT_EQ(rig.Enabled(kResetText), clicked.editEnabled) << clicked.mode;
        }
    }
}

TEST(EditResetsPage, OkTakesTheModeAndThePlainText) {
    using namespace edit_resets;
    struct Case {
        int click;  // 0: none
        int32_t mode;
    };
    // Modes -1 and 0 leave the edit disabled, yet its text has to come back with them just as it
    // does with mode 1.
    for (const Case& c : {Case{0, -1}, Case{kDaily, 1}, Case{kNoResets, 0}}) {
        SCOPED_TRACE(c.mode);
        EditRig rig;
        rig.Open(kEditResets);
        if (c.click != 0) {
            rig.Click(c.click);
        }
        rig.Type(kResetText, " 08:30");
        ASSERT_TRUE(rig.Ok());
        EXPECT_EQ(rig.values.ResetMode, c.mode);
        // The leading space survives because the page hands over the text as typed. Working out
        // the reset from it is left to EditCommand after the sheet has returned.
        EXPECT_EQ(rig.values.resetText, " 08:30");
    }
}

// Each edit of the Values page and the member behind it.
struct CounterEdit {
    int id;
    // Exactly one of the two member pointers is set in each row, and the loops test time to tell
    // which.
    int32_t SetupEdit::*time;   // a duration, or
    int16_t SetupEdit::*count;  // a 16-bit count
    const char* typed;
    // Wide enough for both kinds; a 16-bit count is widened before it is compared.
    int32_t stored;
};

TEST(EditValuesPage, ShowsAndTakesEveryCounter) {
    using namespace edit_counters;
    using V = SetupEdit;
    // Durations are stored in tenths, so 250:00:00 becomes 9000000. TotalCalls and CallsToday are
    // typed without a sign and wrap into 16 bits: 65535 is stored as -1. CallsReset is typed with
    // a sign, so its -1 is stored as it stands.
    const CounterEdit edits[] = {
        {kTotalTime, &V::TotalTime, nullptr, "250:00:00", 9000000},
        {kPrimeTime, &V::PrimeData, nullptr, "10:00:00", 360000},
        {kTodayTime, &V::TodayTime, nullptr, "2:00:00", 72000},
        {kSessionTime, &V::SessionTime, nullptr, "0:05:00", 3000},
        {kTotalReset, &V::TotalReset, nullptr, "-100:00:00", -3600000},
        {kPrimeReset, &V::PrimeReset, nullptr, "-1:00:00", -36000},
        {kTodayReset, &V::TodayReset, nullptr, "0:00:00", 0},
        {kSessionReset, &V::SessReset, nullptr, "0:01:00", 600},
        {kTotalCalls, nullptr, &V::TotalCalls, "40000", -25536},
        {kCallsReset, nullptr, &V::CallsReset, "-1", -1},
        {kCallsToday, nullptr, &V::CallsToday, "65535", -1},
        {kCallsTodayReset, nullptr, &V::CTReset, "3", 3},
        {kRoundUp, nullptr, &V::RoundupSec, "999", 999},
    };
    EditRig rig;
    // The members get different values, so an edit bound to the wrong one shows. The fourth
    // duration, for example, is 40 tenths and must appear as " 00:00:04".
    int16_t count = 1;
    for (const CounterEdit& e : edits) {
        if (e.time != nullptr) {
            // The member access in e.time binds tighter than the .* operator, so this reads as
            // rig.values.*(e.time).
            rig.values.*e.time = 10 * count++;  // whole seconds
        } else {
            rig.values.*e.count = count++;
        }
    }
    rig.values.TotalCalls = -25536;  // stored from a count above 32767
    rig.Open(kEditValues);
    // Restarted so that this loop derives the same numbers as the one that stored them.
    count = 1;
    for (const CounterEdit& e : edits) {
        const QString shown = e.time != nullptr
                                  ? QStringLiteral(" 00:00:%1").arg(count, 2, 10, QChar('0'))
                                  : QString::number(count);
        ++count;
        // TotalCalls was overwritten after the first loop, so its text is not the running number:
        // -25536 + 65536 = 40000.
        EXPECT_EQ(rig.Text(e.id), e.id == kTotalCalls ? QStringLiteral("40000") : shown) << e.id;
        rig.Type(e.id, QString::fromLatin1(e.typed));
    }
    ASSERT_TRUE(rig.Ok());
    for (const CounterEdit& e : edits) {
        EXPECT_EQ(e.time != nullptr ? rig.values.*e.time : rig.values.*e.count, e.stored) << e.id;
    }
}

TEST(EditValuesPage, ACountAbove32767ComesBackUnchanged) {
    EditRig rig;
    rig.values.TotalCalls = -25536;
    rig.values.CallsToday = -1;
    rig.Open(kEditValues);
    // The stored values must be shown as 40000 and 65535. Shown with their minus signs, they would
    // lie outside the range from 0 to 65535, and OK would refuse a page the user had not touched.
    ASSERT_TRUE(rig.Ok()) << "the page takes back what it showed";
    EXPECT_EQ(rig.values.TotalCalls, -25536);
    EXPECT_EQ(rig.values.CallsToday, -1);
    EXPECT_TRUE(rig.boxes.texts.empty());
}

// Every control of the pages enabled and shown.
void ShowEveryControl(EditRig& rig) {
    // Must be called before Open, which fills the controls from these values. A disabled control
    // takes neither typed keys nor the focus, and both are tested below. Type 0 brings the batch
    // controls into view, and reset mode 1 enables the reset text.
    rig.values.LaunchEnable = 1;
    rig.values.LaunchNormPgm = 0;
    rig.values.CDelay = 1;
    rig.values.WarnEnable = 1;
    rig.values.ResetMode = 1;
}

TEST(EditPages, RefusedTextKeepsThePageOpenOnItsControl) {
    struct Case {
        int page, control;
        QString text;
        std::string message;  // empty: accepted
    };
    // 61 and -1 lie just outside the range from 0 to 60. The title of 31 characters takes 62 bytes
    // in UTF-8, so accepting it shows that characters are counted and not bytes. CallsReset ends
    // at -32767, one short of what 16 bits can hold.
    const Case cases[] = {
        {kEditGeneral, edit_general::kDelaySeconds, "61",
         "Please enter an integer between 0 and 60."},
        {kEditGeneral, edit_general::kDelaySeconds, "-1",
         "Please enter an integer between 0 and 60."},
        {kEditGeneral, edit_general::kTitle, QString(31, QChar(0xE9)), ""},
        {kEditWarning, edit_warning::kDaily, "-999:59:59", ""},
        {kEditResets, edit_resets::kResetText, "Wednesday", ""},
        {kEditValues, edit_counters::kSessionTime, "soon",
         "Please enter a time as hours:minutes:seconds, such as 01:30:00."},
        {kEditValues, edit_counters::kTotalCalls, "65536",
         "Please enter an integer between 0 and 65535."},
        {kEditValues, edit_counters::kCallsTodayReset, "-1",
         "Please enter an integer between 0 and 65535."},
        {kEditValues, edit_counters::kCallsReset, "-1", ""},
        {kEditValues, edit_counters::kCallsReset, "-32768",
         "Please enter an integer between -32767 and 32767."},
        {kEditValues, edit_counters::kRoundUp, "1000",
         "Please enter an integer between 0 and 999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control << " \"" << c.text.toStdString() << '"');
        EditRig rig;
        ShowEveryControl(rig);
        rig.Open(c.page);
        rig.Type(c.control, c.text);
        if (c.message.empty()) {
            EXPECT_TRUE(rig.Ok());
            EXPECT_TRUE(rig.boxes.texts.empty());
            continue;
        }
        EXPECT_FALSE(rig.Ok());
        // A refused OK has to leave the user where the mistake is: the sheet open, the page
        // unchanged, one message shown and the focus on the refused edit.
        EXPECT_TRUE(rig.sheet->isVisible());
        EXPECT_EQ(rig.sheet->ActivePage(), c.page);
        // Fatal on failure, because the next check reads element 0.
        ASSERT_EQ(rig.boxes.texts.size(), 1u);
        EXPECT_EQ(rig.boxes.texts[0], c.message);
        EXPECT_EQ(rig.Active().focusWidget(), rig.On<QLineEdit>(c.control));
        // Turning to another page is refused the same way.
        EXPECT_FALSE(rig.sheet->TurnTo(c.page == kEditGeneral ? kEditValues : kEditGeneral));
        // The page asked for differs from the current one in every case, so an unchanged page
        // shows that the turn was refused.
        EXPECT_EQ(rig.sheet->ActivePage(), c.page);
    }
}

TEST(EditPages, EditsStopTakingCharactersAtTheirLimits) {
    struct Case {
        int page, control;
        int limit;
    };
    // For the reset text nine characters are just enough for "Wednesday", the longest weekday
    // name.
    const Case cases[] = {
        {kEditGeneral, edit_general::kTitle, 31},
        {kEditGeneral, edit_general::kProgram, 254},
        {kEditGeneral, edit_general::kBatchFile, 255},
        {kEditWarning, edit_warning::kSession, 11},
        {kEditResets, edit_resets::kResetText, 9},
        {kEditValues, edit_counters::kTodayReset, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EditRig rig;
        ShowEveryControl(rig);
        rig.Open(c.page);
        QLineEdit* edit = rig.On<QLineEdit>(c.control);
        // The edit may already hold a stored text, which would use up part of the limit.
        edit->clear();
        // Sent as key presses because the limit concerns typing. Two characters more than fit are
        // sent, and those two must be dropped.
        QTest::keyClicks(edit, QString(c.limit + 2, '1'));
        EXPECT_EQ(edit->text(), QString(c.limit, '1'));
    }

    // A file may hold a longer title: shown whole, and refused.
    EditRig rig;
    // Loading must not shorten the title to 31, or the user would lose the rest without being
    // told.
    rig.values.Title = std::string(40, 'T');
    rig.Open(kEditGeneral);
    EXPECT_EQ(rig.Text(edit_general::kTitle), QString(40, 'T'));
    // Nothing was typed, so the refusal rests on the length of the loaded title alone.
    EXPECT_FALSE(rig.Ok());
    EXPECT_EQ(rig.boxes.texts,
              std::vector<std::string>{"Please enter no more than 31 characters."});
    EXPECT_EQ(rig.Active().focusWidget(), rig.On<QLineEdit>(edit_general::kTitle));
}

}  // namespace
}  // namespace dialtally::testing
