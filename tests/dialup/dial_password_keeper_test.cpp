// Where the dial-up passwords live: the keyring, the scrambled fallback, this run's memory; and
// the keyring asked one request at a time, answering whenever it does.
#include "dialup/dial_password_keeper.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/dialup/map_keyring.h"

namespace dialtally {
namespace {

using testing::MapKeyring;

struct KeeperRig {
    KeeperRig() : keeper(keyring, scrambler, [this] { ++settled; }) {}
    // The password the next opening gets, and whether the file's one moved into the keyring;
    // nothing while the keyring has not answered.
    std::optional<LoadedPassword> Load(std::string_view filePassword = "",
                                       std::string_view title = "Work") {
        std::optional<LoadedPassword> loaded;
        keeper.Load(
            title, "Mobile", filePassword,
            [&loaded](const std::string&, const LoadedPassword& answer) { loaded = answer; });
        return loaded;
    }
    // The Password the setup's section keeps after the store.
    std::string Store(const std::string& password, bool savePassword,
                      std::string_view title = "Work", std::string_view entry = "Mobile") {
        std::string filePassword = "(no answer)";
        keeper.Store(
            title, entry, password, savePassword,
            [&filePassword](const std::string&, const std::string& kept) { filePassword = kept; });
        return filePassword;
    }
    const std::string key = DialPasswordKey("Work", "Mobile");
    Scrambler scrambler{"dialtally", 0x5A};
    MapKeyring keyring;
    int settled = 0;
    DialPasswordKeeper keeper;
};

TEST(DialPasswordKey, EscapesSoThatNoTwoSetupsShareAKey) {
    EXPECT_EQ(DialPasswordKey("Work", "Mobile"), "Work/Mobile");
    EXPECT_NE(DialPasswordKey("a/b", "c"), DialPasswordKey("a", "b/c"));
    EXPECT_NE(DialPasswordKey("a\\", "b"), DialPasswordKey("a", "\\b"));
    EXPECT_EQ(DialPasswordKey("a/b\\", ""), "a\\/b\\\\/");
}

TEST(DialPasswordKeeper, AScrambledPasswordMovesIntoTheKeyringAndLeavesTheFile) {
    KeeperRig rig;
    const std::optional<LoadedPassword> moved = rig.Load(rig.scrambler.Scramble("old secret"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->password, "old secret");
    EXPECT_TRUE(moved->leftTheFile);
    EXPECT_EQ(rig.keyring.secrets.at(rig.key), "old secret");
    // The next opening finds it in the keyring, and the file has nothing more to give up.
    const std::optional<LoadedPassword> next = rig.Load();
    EXPECT_EQ(next->password, "old secret");
    EXPECT_FALSE(next->leftTheFile);
    EXPECT_FALSE(rig.keeper.TakeNoKeyringNotice());
}

TEST(DialPasswordKeeper, WithoutAKeyringTheScrambledPasswordStaysUntilOneAnswers) {
    KeeperRig rig;
    rig.keyring.answers = false;
    const std::string scrambled = rig.scrambler.Scramble("old secret");
    std::optional<LoadedPassword> loaded = rig.Load(scrambled);
    EXPECT_EQ(loaded->password, "old secret");
    EXPECT_FALSE(loaded->leftTheFile);
    rig.keyring.answers = true;
    loaded = rig.Load(scrambled);
    EXPECT_EQ(loaded->password, "old secret");
    EXPECT_TRUE(loaded->leftTheFile);
}

TEST(DialPasswordKeeper, StoringFollowsSavePasswordAndTheKeyring) {
    const struct {
        const char* what;
        bool keyringAnswers;
        bool savePassword;
        bool inKeyring;
        bool inFile;
        bool thisRun;  // the next opening in this run still has it
    } cases[] = {
        {"keyring, saved", true, true, true, false, true},
        {"keyring, not saved", true, false, false, false, false},
        {"no keyring, saved", false, true, false, true, true},
        {"no keyring, not saved", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeeperRig rig;
        rig.keyring.secrets[rig.key] = "earlier";
        rig.keyring.answers = c.keyringAnswers;
        const std::string filePassword = rig.Store("new secret", c.savePassword);
        EXPECT_EQ(rig.keyring.secrets.count(rig.key) != 0 &&
                      rig.keyring.secrets.at(rig.key) == "new secret",
                  c.inKeyring);
        EXPECT_EQ(filePassword, c.inFile ? rig.scrambler.Scramble("new secret") : "");
        if (c.keyringAnswers && !c.savePassword) {
            EXPECT_EQ(rig.keyring.secrets.count(rig.key), 0U) << "the earlier one stays behind";
        }
        EXPECT_EQ(rig.Load(filePassword)->password, c.thisRun ? "new secret" : "");
        EXPECT_EQ(rig.keeper.TakeNoKeyringNotice(), !c.keyringAnswers);
        EXPECT_FALSE(rig.keeper.TakeNoKeyringNotice()) << "said once";
    }
}

TEST(DialPasswordKeeper, AnEmptyPasswordRemovesTheStoredOne) {
    KeeperRig rig;
    rig.keyring.secrets[rig.key] = "earlier";
    EXPECT_EQ(rig.Store("", true), "");
    EXPECT_TRUE(rig.keyring.secrets.empty());
    EXPECT_EQ(rig.Load()->password, "");
}

TEST(DialPasswordKeeper, EachSetupAndEntryHasAPasswordOfItsOwn) {
    KeeperRig rig;
    rig.Store("work pw", true, "Work", "Mobile");
    rig.Store("home pw", true, "Home", "Mobile");
    rig.Store("dsl pw", true, "Work", "DSL");
    EXPECT_EQ(rig.Load("", "Home")->password, "home pw");
    EXPECT_EQ(rig.Load("", "Work")->password, "work pw");
    EXPECT_EQ(rig.keyring.secrets.at(DialPasswordKey("Work", "DSL")), "dsl pw");
}

TEST(DialPasswordKeeper, APasswordFollowsItsSetupToANewTitleOrEntry) {
    KeeperRig rig;
    rig.Store("work pw", true, "Work", "Mobile");
    rig.Store("home pw", true, "Home", "Mobile");
    rig.keeper.Move("Work", "Mobile", "Office", "Mobile");
    rig.keeper.Move("Office", "Mobile", "Office", "DSL");
    const std::map<std::string, std::string> expected{
        {DialPasswordKey("Home", "Mobile"), "home pw"},
        {DialPasswordKey("Office", "DSL"), "work pw"},
    };
    EXPECT_EQ(rig.keyring.secrets, expected);
    rig.keeper.Forget("Office", "DSL");
    EXPECT_EQ(rig.keyring.secrets.count(DialPasswordKey("Office", "DSL")), 0U);
    EXPECT_EQ(rig.keyring.secrets.size(), 1U);
}

TEST(DialPasswordKeeper, WithoutAKeyringThisRunsPasswordMovesAndIsForgotten) {
    KeeperRig rig;
    rig.keyring.answers = false;
    rig.Store("typed", false);
    rig.keeper.Move("Work", "Mobile", "Office", "Mobile");
    EXPECT_EQ(rig.Load("", "Office")->password, "typed");
    EXPECT_EQ(rig.Load("", "Work")->password, "");
    rig.keeper.Forget("Office", "Mobile");
    EXPECT_EQ(rig.Load("", "Office")->password, "");
}

// A keyring at its unlock prompt answers nothing until the user has: what was asked meanwhile
// waits its turn, a rename made meanwhile takes the password along, and the replies name the
// key as it is when they come.
TEST(DialPasswordKeeper, RequestsMadeWhileTheKeyringWaitsGoInTheirOrder) {
    KeeperRig rig;
    rig.keyring.holding = true;
    std::vector<std::string> replies;
    rig.keeper.Store("Work", "Mobile", "work pw", true,
                     [&](const std::string& key, const std::string& filePassword) {
                         replies.push_back("stored under " + key + filePassword);
                     });
    rig.keeper.Move("Work", "Mobile", "Office", "Mobile");
    rig.keeper.Load("Office", "Mobile", "", [&](const std::string& key, const LoadedPassword& got) {
        replies.push_back("loaded " + got.password + " from " + key);
    });
    rig.keeper.Store("Gone", "Mobile", "gone pw", true,
                     [&](const std::string& key, const std::string&) {
                         replies.push_back("stored under '" + key + "'");
                     });
    rig.keeper.Forget("Gone", "Mobile");
    EXPECT_FALSE(rig.keeper.Idle());
    // One request out at a time: the move's read is not asked before the store is answered.
    EXPECT_EQ(rig.keyring.Held(), 1U);
    EXPECT_TRUE(replies.empty());
    rig.keyring.ReleaseAll();
    EXPECT_EQ(replies,
              (std::vector<std::string>{"stored under Office/Mobile",
                                        "loaded work pw from Office/Mobile", "stored under ''"}));
    const std::map<std::string, std::string> expected{
        {DialPasswordKey("Office", "Mobile"), "work pw"}};
    EXPECT_EQ(rig.keyring.secrets, expected);
    EXPECT_TRUE(rig.keeper.Idle());
    EXPECT_EQ(rig.settled, 1);
}

TEST(DialPasswordKeeper, AMoveWritesTheNewKeyBeforeItRemovesTheOldOne) {
    for (const bool writeAnswers : {true, false}) {
        SCOPED_TRACE(writeAnswers);
        KeeperRig rig;
        rig.keyring.secrets[rig.key] = "work pw";
        rig.keyring.holding = true;
        rig.keeper.Move("Work", "Mobile", "Office", "Mobile");
        ASSERT_TRUE(rig.keyring.ReleaseOne());  // the read
        rig.keyring.answers = writeAnswers;
        ASSERT_TRUE(rig.keyring.ReleaseOne());  // the write
        rig.keyring.answers = true;
        // Only once the new key holds it does the old one go; a failed write keeps it.
        EXPECT_EQ(rig.keyring.ReleaseOne(), writeAnswers);
        EXPECT_EQ(rig.keyring.secrets.count(rig.key), writeAnswers ? 0U : 1U);
        EXPECT_EQ(rig.keyring.secrets.count(DialPasswordKey("Office", "Mobile")),
                  writeAnswers ? 1U : 0U);
        EXPECT_TRUE(rig.keeper.Idle());
    }
}

}  // namespace
}  // namespace dialtally
