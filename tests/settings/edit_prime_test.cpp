// The Edit sheet's Prime page inside a real sheet: the setup's schedule in, the enabling by
// prime enable and by each day, the all-days-same copying while the user types, the checks,
// and the schedule back after OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>

#include "core/duration.h"
#include "core/page_sound.h"
#include "dialogkit/array_binding.h"
#include "dialogkit/control.h"
#include "dialogkit/property_sheet.h"
#include "settings/edit_prime_ids.h"
#include "settings/edit_prime_page.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/scripted_boxes.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

using namespace edit_prime;

// Times are counted in tenths of a second, so an hour is 60 * 60 * 10 and 09:30:00 is 9 * 36000 +
// 30 * 600 = 342000.
constexpr int32_t kHour = 36000;
// A day's number is its bit in PrimeDays, its index in the time arrays and its place in kDays,
// kStarts and kEnds.
constexpr int kSun = 0, kMon = 1, kTue = 2, kWed = 3, kFri = 5, kSat = 6;
constexpr uint32_t Bit(int day) {
    return 1U << day;
}

QString Shown(int32_t tenths) {
    return QString::fromStdString(FormatDuration(tenths));
}

// A setup with prime time on Monday, Wednesday and Friday, every day's window different.
SetupEdit Scheduled() {
    SetupEdit values;
    values.AllDaysSame = 1;
    values.PrimeEnable = 1;
    values.PrimeDays = Bit(kMon) | Bit(kWed) | Bit(kFri);
    for (size_t day = 0; day < kDaysPerWeek; ++day) {
        // Sunday runs from 6 to 14 o'clock and Saturday from 12 to 20, so all fourteen times
        // differ and a time that lands in a wrong edit shows.
        values.PrimeStart.at(day) = static_cast<int32_t>(6 + day) * kHour;
        values.PrimeEnd.at(day) = static_cast<int32_t>(14 + day) * kHour;
    }
    return values;
}

// The page alone in a sheet, over a working copy that a test sets first.
struct PrimeRig {
    ScriptedBoxes boxes;
    RecordingSounds sounds;
    PageSoundGate pageSound{sounds};
    SetupEdit values = Scheduled();
    std::unique_ptr<PropertySheet> sheet;

    // A test changes `values` before this call, because the edits are filled from them on opening.
    void Open() {
        sheet = std::make_unique<PropertySheet>(nullptr, SheetOptions{"Setup", 23, 0}, pageSound,
                                                boxes);
        sheet->AddPage(new CEditPg3(values));
        sheet->show();
    }
    template <class T>
    T* On(int id) const {
        return FindControl<T>(*sheet->Page(0), id);
    }
    QLineEdit* Edit(int id) const { return On<QLineEdit>(id); }
    void Click(int id) const { On<QAbstractButton>(id)->click(); }
    bool Enabled(int id) const { return On<QWidget>(id)->isEnabled(); }
    // The click is handled before it returns, so the result can be read at once; a refused check
    // leaves the sheet open and gives false.
    bool Ok() const {
        FindControl<QPushButton>(*sheet, property_sheet::kOk)->click();
        return sheet->result() == QDialog::Accepted;
    }
    // Every time edit's text, starts then ends, Sunday first.
    QStringList Times() const {
        // Slot `day` holds a day's start and slot kDaysPerWeek + day its end: Friday's end is at 7
        // + 5 = 12.
        QStringList texts;
        for (int id : kStarts) {
            texts << Edit(id)->text();
        }
        for (int id : kEnds) {
            texts << Edit(id)->text();
        }
        return texts;
    }
    // Types `text` over the edit's contents one key at a time, calling `after` after each key.
    template <class After>
    void Type(int id, const QString& text, After after) const {
        QLineEdit* edit = Edit(id);
        edit->selectAll();
        // With everything selected one Backspace empties the edit, so `after` first sees an empty
        // text and "09:30:00" makes nine calls, not eight.
        QTest::keyClick(edit, Qt::Key_Backspace);
        after();
        for (QChar key : text) {
            QTest::keyClick(edit, key.toLatin1());
            after();
        }
    }
};

TEST(EditPrimePage, ShowsTheScheduleWithTheTextsOfItsControls) {
    PrimeRig rig;
    rig.Open();
    EXPECT_EQ(rig.sheet->Page(0)->TabText(), "Prime");
    EXPECT_EQ(rig.sheet->Page(0)->objectName(), "2021");
    EXPECT_EQ(rig.On<QLabel>(kAllDaysSameText)->text(), "All Days Have The Same Times");
    EXPECT_EQ(rig.On<QLabel>(kDayHeading)->text(), "Day");
    EXPECT_EQ(rig.On<QLabel>(kStartHeading)->text(), "Start Time");
    EXPECT_EQ(rig.On<QLabel>(kEndHeading)->text(), "End Time");
    EXPECT_EQ(rig.On<QAbstractButton>(kPrimeEnable)->text(), "");
    QStringList dayTexts;
    for (int id : kDays) {
        dayTexts << rig.On<QAbstractButton>(id)->text();
    }
    EXPECT_EQ(dayTexts, (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
    // The enable box has no text of its own, so its caption is looked for among the page's labels,
    // without an id.
    bool labelled = false;
    for (const QLabel* label : rig.sheet->Page(0)->findChildren<QLabel*>()) {
        labelled = labelled || label->text() == "Enable Prime Time Monitoring";
    }
    EXPECT_TRUE(labelled);
    // Opening fills every edit while all days are the same: none of the fills is copied on.
    QStringList expected;
    for (int32_t hour = 6; hour <= 12; ++hour) {
        expected << Shown(hour * kHour);
    }
    for (int32_t hour = 14; hour <= 20; ++hour) {
        expected << Shown(hour * kHour);
    }
    EXPECT_EQ(rig.Times(), expected);
    EXPECT_TRUE(rig.On<QAbstractButton>(kAllDaysSame)->isChecked());
    EXPECT_TRUE(rig.On<QAbstractButton>(kPrimeEnable)->isChecked());
}

TEST(EditPrimePage, EnablesADaysTimesOnlyWhenItIsCheckedAndPrimeIsOn) {
    struct Case {
        int32_t primeEnable;
        uint32_t primeDays;
    };
    const Case cases[] = {
        {1, Bit(kMon) | Bit(kWed) | Bit(kFri)}, {1, 0x7F}, {1, 0}, {0, 0x7F},
        {1, 0xFF00 | Bit(kSun) | Bit(kSat)},  // bits above Saturday check nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "PrimeEnable " << c.primeEnable << " PrimeDays " << c.primeDays);
        PrimeRig rig;
        rig.values.PrimeEnable = c.primeEnable;
        rig.values.PrimeDays = c.primeDays;
        rig.Open();
        const bool prime = c.primeEnable != 0;
        for (size_t day = 0; day < kDaysPerWeek; ++day) {
            SCOPED_TRACE(day);
            // The shift binds tighter than &, so this reads bit `day`: 0xFF41 checks only Sunday,
            // bit 0, and Saturday, bit 6.
            const bool checked = (c.primeDays >> day & 1U) != 0;
            // The check follows the stored bit even with prime off: {0, 0x7F} expects seven
            // checked boxes that are all disabled.
            EXPECT_EQ(rig.On<QAbstractButton>(kDays.at(day))->isChecked(), checked);
            EXPECT_EQ(rig.Enabled(kDays.at(day)), prime);
            EXPECT_EQ(rig.Enabled(kStarts.at(day)), prime && checked);
            EXPECT_EQ(rig.Enabled(kEnds.at(day)), prime && checked);
        }
        EXPECT_EQ(rig.Enabled(kAllDaysSame), prime);
        EXPECT_EQ(rig.Enabled(kAllDaysSameText), prime);
        EXPECT_TRUE(rig.Enabled(kPrimeEnable));
    }
}

TEST(EditPrimePage, AllDaysSameCopiesEachKeystrokeToTheOtherCheckedDaysOfItsColumn) {
    struct Case {
        int typed;
        bool start;  // a start time, or an end time
    };
    const Case cases[] = {{kMondayStart, true}, {kFridayEnd, false}};
    const int checkedDays[] = {kMon, kWed, kFri};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Monday's start gives slots 1, 3 and 5 for the checked days, Friday's end 8, 10 and 12.
        const int firstSlot = c.start ? 0 : kDaysPerWeek;  // of the column in Times()
        PrimeRig rig;
        rig.Open();
        const QStringList before = rig.Times();
        int keys = 0;
        rig.Type(c.typed, "09:30:00", [&] {
            ++keys;
            QStringList now = rig.Times();
            QStringList expected = before;
            for (int day : checkedDays) {
                // The typed edit's own text is the expectation, so unfinished texts such as "09:"
                // must be copied as well, while unchecked days keep what they had.
                expected[firstSlot + day] = rig.Edit(c.typed)->text();
            }
            EXPECT_EQ(now, expected) << "after key " << keys;
        });
        // The callback compares the checked days only with the typed edit, so a key that got lost
        // would first show here.
        EXPECT_EQ(rig.Edit(c.typed)->text(), "09:30:00");
        ASSERT_TRUE(rig.Ok());
        const auto& saved = c.start ? rig.values.PrimeStart : rig.values.PrimeEnd;
        const SetupEdit scheduled = Scheduled();
        const auto& stored = c.start ? scheduled.PrimeStart : scheduled.PrimeEnd;
        for (size_t day = 0; day < kDaysPerWeek; ++day) {
            const bool copied = (scheduled.PrimeDays >> day & 1U) != 0;
            // Monday, Wednesday and Friday get 342000; Tuesday's start, being unchecked, stays 8 *
            // 36000 = 288000.
            EXPECT_EQ(saved.at(day), copied ? 9 * kHour + 30 * 600 : stored.at(day)) << day;
        }
    }
}

TEST(EditPrimePage, TheAllDaysBoxOnlySwitchesTheCopyingForWhatIsTypedAfter) {
    struct Case {
        int32_t stored;
        bool clicked;
        bool copies;
    };
    // Copying is expected when exactly one of `stored` and `clicked` holds, as the click flips the
    // stored state.
    const Case cases[] = {
        {0, false, false},
        {1, false, true},
        {0, true, true},
        {1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "AllDaysSame " << c.stored << " clicked " << c.clicked);
        PrimeRig rig;
        rig.values.AllDaysSame = c.stored;
        rig.Open();
        const QStringList before = rig.Times();
        if (c.clicked) {
            rig.Click(kAllDaysSame);
        }
        EXPECT_EQ(rig.Times(), before) << "the click itself copies nothing";
        rig.Type(kWednesdayStart, "1:00:00", [] {});
        EXPECT_EQ(rig.Edit(kMondayStart)->text(), c.copies ? "1:00:00" : before[kMon]);
        EXPECT_EQ(rig.Edit(kFridayStart)->text(), c.copies ? "1:00:00" : before[kFri]);
        EXPECT_EQ(rig.Edit(kTuesdayStart)->text(), before[kTue]);
        ASSERT_TRUE(rig.Ok());
        // The flag is saved as the box stands: 1 and clicked gives 0, 0 and clicked gives 1, and
        // without a click the stored value comes back.
        EXPECT_EQ(rig.values.AllDaysSame, c.stored != 0 ? !c.clicked : c.clicked);
    }
}

TEST(EditPrimePage, ADayClickedOffIsGreyAndNoLongerWrittenAndOneClickedOnIs) {
    PrimeRig rig;
    rig.Open();
    const QStringList before = rig.Times();
    rig.Click(kMonday);
    rig.Click(kTuesday);
    EXPECT_FALSE(rig.Enabled(kMondayStart));
    EXPECT_FALSE(rig.Enabled(kMondayEnd));
    EXPECT_TRUE(rig.Enabled(kTuesdayStart));
    EXPECT_TRUE(rig.Enabled(kTuesdayEnd));
    // All days are the same in this setup, so the text goes to the days checked at this moment,
    // which now include Tuesday and no longer Monday.
    rig.Type(kWednesdayEnd, "23:00:00", [] {});
    EXPECT_EQ(rig.Edit(kMondayEnd)->text(), before[kDaysPerWeek + kMon]);
    EXPECT_EQ(rig.Edit(kTuesdayEnd)->text(), "23:00:00");
    EXPECT_EQ(rig.Edit(kFridayEnd)->text(), "23:00:00");
    EXPECT_EQ(rig.Edit(kSundayEnd)->text(), before[kDaysPerWeek + kSun]);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.values.PrimeDays, Bit(kTue) | Bit(kWed) | Bit(kFri));
    // Unchecking drops Monday's bit but not its times: the end is still the 14 + 1 = 15 hours it
    // was stored with.
    EXPECT_EQ(rig.values.PrimeEnd.at(kMon), 15 * kHour);
    EXPECT_EQ(rig.values.PrimeEnd.at(kTue), 23 * kHour);
}

TEST(EditPrimePage, PrimeOffGreysTheScheduleButKeepsAndSavesItAsShown) {
    PrimeRig rig;
    // With copying off, Monday's new start leaves Wednesday's at 6 + 3 = 9 hours, which the last
    // check relies on.
    rig.values.AllDaysSame = 0;
    rig.Open();
    rig.Type(kMondayStart, "05:00:00", [] {});
    const QStringList shown = rig.Times();
    rig.Click(kPrimeEnable);
    for (size_t day = 0; day < kDaysPerWeek; ++day) {
        EXPECT_FALSE(rig.Enabled(kDays.at(day))) << day;
        EXPECT_FALSE(rig.Enabled(kStarts.at(day))) << day;
        EXPECT_FALSE(rig.Enabled(kEnds.at(day))) << day;
    }
    EXPECT_FALSE(rig.Enabled(kAllDaysSame));
    EXPECT_FALSE(rig.Enabled(kAllDaysSameText));
    EXPECT_EQ(rig.Times(), shown);
    // Back on, the days come back as they were checked.
    rig.Click(kPrimeEnable);
    EXPECT_TRUE(rig.Enabled(kMondayStart));
    EXPECT_FALSE(rig.Enabled(kSundayStart));
    // A third click leaves prime off for OK, to see that the grey schedule is still saved.
    rig.Click(kPrimeEnable);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.values.PrimeEnable, 0);
    EXPECT_EQ(rig.values.PrimeDays, Bit(kMon) | Bit(kWed) | Bit(kFri));
    EXPECT_EQ(rig.values.PrimeStart.at(kMon), 5 * kHour);
    EXPECT_EQ(rig.values.PrimeStart.at(kWed), 9 * kHour);
}

TEST(EditPrimePage, ATimeStopsAtElevenCharactersAndALongerStoredOneKeepsThePageOnIt) {
    {
        PrimeRig rig;
        rig.values.AllDaysSame = 0;
        rig.Open();
        rig.Edit(kMondayStart)->clear();
        // Twelve keys are sent; "-1000:00:00" already has eleven characters, so the final dot is
        // not taken.
        QTest::keyClicks(rig.Edit(kMondayStart), "-1000:00:00.");
        EXPECT_EQ(rig.Edit(kMondayStart)->text(), "-1000:00:00");
        EXPECT_TRUE(rig.Ok());
        EXPECT_EQ(rig.values.PrimeStart.at(kMon), -1000 * kHour);
        EXPECT_TRUE(rig.boxes.texts.empty());
    }
    // A file may hold a time whose text is longer: "- 55555:33:20".
    constexpr int32_t kLong = -2000000000;
    struct Case {
        // Each entry names a time array by member pointer and the day in it that gets the long
        // time.
        std::vector<std::pair<std::array<int32_t, kDaysPerWeek> SetupEdit::*, int>> stored;
        int refused;
    };
    const Case cases[] = {
        // Refusals come in the page's exchange order, in which Friday's end is first.
        {{{&SetupEdit::PrimeStart, kSun}, {&SetupEdit::PrimeEnd, kFri}}, kFridayEnd},
        {{{&SetupEdit::PrimeStart, kSun}, {&SetupEdit::PrimeEnd, kMon}}, kMondayEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        PrimeRig rig;
        rig.values.AllDaysSame = 0;
        for (const auto& [times, day] : c.stored) {
            (rig.values.*times).at(day) = kLong;
        }
        const SetupEdit stored = rig.values;
        rig.Open();
        // 55555:33:20 with its sign and space has 13 characters; the limit on typing must not
        // shorten a stored text when it is shown.
        EXPECT_EQ(rig.Edit(c.refused)->text(), Shown(kLong));
        EXPECT_FALSE(rig.Ok());
        EXPECT_TRUE(rig.sheet->isVisible());
        // Two times are too long yet one message is expected: the exchange ends at the first
        // refusal.
        EXPECT_EQ(rig.boxes.texts,
                  std::vector<std::string>{"Please enter no more than 11 characters."});
        // focusWidget() is the page's own record of its focused child, so this does not need the
        // window to be active.
        EXPECT_EQ(rig.sheet->Page(0)->focusWidget(), rig.Edit(c.refused));
        EXPECT_EQ(rig.values.PrimeStart, stored.PrimeStart) << "nothing taken over";
    }
}

TEST(EditPrimePage, SavesTheFourteenTimesAndOnlyTheSevenDayBits) {
    PrimeRig rig;
    // The 24 bits above the low byte stand for no day; loaded set, they must be gone after OK
    // while the day bits follow the boxes.
    rig.values.PrimeDays = 0xFFFFFF00U | Bit(kMon) | Bit(kWed) | Bit(kFri);
    rig.Open();
    rig.Click(kSunday);
    rig.Click(kWednesday);
    // Sunday is checked by now and Wednesday is not, so 0:00:00 is copied to Monday and Friday
    // while Wednesday keeps its 9 o'clock start.
    rig.Type(kSundayStart, "0:00:00", [] {});
    // Typed alone, then unchecked: a day's times are kept as shown while it is grey.
    rig.Click(kAllDaysSame);
    rig.Click(kSaturday);
    rig.Type(kSaturdayEnd, "24:00:00", [] {});
    rig.Click(kSaturday);
    ASSERT_TRUE(rig.Ok());
    SetupEdit expected = Scheduled();
    for (int day : {kSun, kMon, kFri}) {
        expected.PrimeStart.at(static_cast<size_t>(day)) = 0;
    }
    // 24:00:00 is taken as a full 24 hours, 864000 tenths, and not wrapped to zero.
    expected.PrimeEnd.at(kSat) = 24 * kHour;
    EXPECT_EQ(rig.values.PrimeStart, expected.PrimeStart);
    EXPECT_EQ(rig.values.PrimeEnd, expected.PrimeEnd);
    EXPECT_EQ(rig.values.PrimeDays, Bit(kSun) | Bit(kMon) | Bit(kFri));
}

TEST(EditPrimePage, APageNeverShownHandsBackTheDaysWithoutTheirOtherBits) {
    SetupEdit values = Scheduled();
    // Bits 31 and 8 lie outside the week, so only Saturday's 0x40 may be left.
    values.PrimeDays = 0x80000000U | 0x100U | Bit(kSat);
    CEditPg3 page(values);
    // Commit() is called directly, without a sheet and without the page having been shown; the
    // times must come back as they were.
    page.Commit();
    EXPECT_EQ(values.PrimeDays, Bit(kSat));
    EXPECT_EQ(values.PrimeEnd, Scheduled().PrimeEnd);
}

TEST(ArrayBinding, CopyHandsOverItsOwnElementAlone) {
    const Binding<SetupEntry> line = BindDurationElement(&SetupEntry::PrimeEnd, 2, kTuesdayEnd, 11);
    SetupEntry from = Scheduled();
    // Every end in `from` becomes one hour, while `to` has 14 to 20, so an element copied besides
    // Tuesday's would show.
    from.PrimeEnd.fill(kHour);
    SetupEntry to = Scheduled();
    line.copy(from, to);
    SetupEntry expected = Scheduled();
    expected.PrimeEnd.at(2) = kHour;
    EXPECT_EQ(to.PrimeEnd, expected.PrimeEnd);
    EXPECT_EQ(line.control, kTuesdayEnd);
}

}  // namespace
}  // namespace dialtally::testing
