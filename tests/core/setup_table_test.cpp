/*
 * Checks that records, titles, credentials and the current selection stay in step while a setup
 * table is added to, edited and deleted from. Most tests build a table with TableOf, change it,
 * then read it back by index. The table holds at most 32 entries, and the placeholder takes up one
 * of them, so the tests work at that limit as well as well below it. One test looks at the
 * defaults of a lone record instead.
 */
#include "core/setup_table.h"

#include <gtest/gtest.h>

#include "core/duration.h"
#include "tests/support/titled_setup.h"

namespace dialtally {
namespace {

// Record i is titled "Setup i+1" and gets a total time of i, so after a delete a test can tell
// which record moved into an index.
SetupTable TableOf(int realSetups, bool placeholder) {
    SetupTable table;
    for (int i = 0; i < realSetups; ++i) {
        table.CreateEntry(i, "Setup " + std::to_string(i + 1)).TotalTime = i;
    }
    if (placeholder) {
        table.AppendPlaceholder();
    }
    return table;
}

TEST(SetupEntry, FreshRecordPrimeEndsAtMidnightAndLaunchesPrograms) {
    const SetupEntry fresh;
    for (int32_t end : fresh.PrimeEnd) {
        EXPECT_EQ(FormatDuration(end), " 24:00:00");
    }
    EXPECT_EQ(fresh.LaunchNormPgm, 1);
    EXPECT_EQ(fresh.CDelaySecs, 0);
}

TEST(SetupTable, EditingThePlaceholderOf31AddsNoNewOne) {
    SetupTable table = TableOf(31, true);
    ASSERT_EQ(table.Title(31), "[New Entry]");
    // The 31 setups and the placeholder already fill all 32 entries, so the new setup takes the
    // placeholder's slot and leaves no room for another.
    table.AddSetup(testing::TitledSetup("Thirty-two"));
    EXPECT_EQ(table.Size(), 32);
    EXPECT_EQ(table.RealCount(), 32);
    EXPECT_FALSE(table.HasPlaceholder());
    EXPECT_FALSE(table.AppendPlaceholder());
}

TEST(SetupTable, EditingThePlaceholderAppendsAnother) {
    SetupTable table = TableOf(2, true);
    table.AddSetup(testing::TitledSetup("Third"));
    EXPECT_EQ(table.Title(2), "Third");
    EXPECT_EQ(table.Title(3), "[New Entry]");
    EXPECT_TRUE(table.IsPlaceholder(3));
}

TEST(SetupTable, DeletingTheLastRealSetupSelectsThePlaceholder) {
    SetupTable table = TableOf(3, true);
    // Index 2 was the last real setup; the placeholder moves down from 3 into its place and the
    // selection stays on that index.
    table.DeleteSetup(2);
    EXPECT_EQ(table.Size(), 3);
    EXPECT_EQ(table.CurrentSetup(), 2);
    EXPECT_TRUE(table.IsPlaceholder(table.CurrentSetup()));
}

TEST(SetupTable, DeletingFromAFullTableMovesRecordsDownWithoutAPlaceholder) {
    SetupTable table = TableOf(32, false);
    table.DeleteSetup(5);
    EXPECT_EQ(table.RealCount(), 31);
    EXPECT_FALSE(table.HasPlaceholder());
    EXPECT_EQ(table.Entry(5).TotalTime, 6);
    EXPECT_EQ(table.Title(5), "Setup 7");
    EXPECT_EQ(table.CurrentSetup(), 5);

    // After the first delete, index 30 is the last record. Removing it leaves nothing to move
    // down, so the selection steps back to 29, which has held "Setup 31" since the first shift.
    table.DeleteSetup(30);
    EXPECT_EQ(table.CurrentSetup(), 29);
    EXPECT_EQ(table.Title(29), "Setup 31");
}

TEST(SetupTable, CredentialsStayWithTheirSetupThroughEditsAndDeletes) {
    SetupTable table = TableOf(3, true);
    // Credentials are set apart from the entry, so they have to survive ApplyEdit replacing the
    // entry and then follow it from index 2 to 1.
    table.SetDialCredentials(2, {"ann", "scrambled"});
    SetupEntry edited = table.Entry(2);
    edited.Title = "Renamed";
    table.ApplyEdit(2, edited);
    table.DeleteSetup(0);
    EXPECT_EQ(table.Title(1), "Renamed");
    EXPECT_EQ(table.Credentials(1).Username, "ann");
    EXPECT_EQ(table.Credentials(1).Password, "scrambled");
    EXPECT_EQ(table.Credentials(0).Username, "");
}

TEST(SetupTable, OutOfRangeSelectionFallsBackToTheFirstSetup) {
    SetupTable table = TableOf(2, true);
    // Index 2 is the placeholder, which may be selected; 3 equals the size and is the first index
    // refused.
    table.SetCurrentSetup(2);
    EXPECT_EQ(table.CurrentSetup(), 2);
    table.SetCurrentSetup(3);
    EXPECT_EQ(table.CurrentSetup(), 0);
    table.SetCurrentSetup(-1);
    EXPECT_EQ(table.CurrentSetup(), 0);
}

}  // namespace
}  // namespace dialtally
