// Where the dial-up passwords live: the keyring, the scrambled fallback, this run's memory.
#include "dialup/dial_password_keeper.h"

#include <gtest/gtest.h>

#include "tests/dialup/map_keyring.h"

namespace dialtally {
namespace {

using testing::MapKeyring;

struct KeeperRig {
    KeeperRig() : keeper(keyring, scrambler) {}
    std::string Load(DialCredentials& stored, bool* changed = nullptr) {
        bool fileChanged = false;
        std::string password = keeper.Load("Work", "Mobile", stored, fileChanged);
        if (changed != nullptr) {
            *changed = fileChanged;
        }
        return password;
    }
    const std::string key = DialPasswordKey("Work", "Mobile");
    Scrambler scrambler{"dialtally", 0x5A};
    MapKeyring keyring;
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
    DialCredentials stored{"bob", rig.scrambler.Scramble("old secret")};
    bool changed = false;
    EXPECT_EQ(rig.Load(stored, &changed), "old secret");
    EXPECT_TRUE(changed);
    EXPECT_EQ(stored.Password, "");
    EXPECT_EQ(stored.Username, "bob");
    EXPECT_EQ(rig.keyring.secrets.at(rig.key), "old secret");
    // The next opening finds it in the keyring, and the file has nothing more to give up.
    EXPECT_EQ(rig.Load(stored, &changed), "old secret");
    EXPECT_FALSE(changed);
    EXPECT_FALSE(rig.keeper.TakeNoKeyringNotice());
}

TEST(DialPasswordKeeper, WithoutAKeyringTheScrambledPasswordStaysUntilOneAnswers) {
    KeeperRig rig;
    rig.keyring.answers = false;
    const std::string scrambled = rig.scrambler.Scramble("old secret");
    DialCredentials stored{"bob", scrambled};
    bool changed = true;
    EXPECT_EQ(rig.Load(stored, &changed), "old secret");
    EXPECT_FALSE(changed);
    EXPECT_EQ(stored.Password, scrambled);
    rig.keyring.answers = true;
    EXPECT_EQ(rig.Load(stored, &changed), "old secret");
    EXPECT_TRUE(changed);
    EXPECT_EQ(stored.Password, "");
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
        DialCredentials stored{"bob", rig.scrambler.Scramble("earlier")};
        rig.keeper.Store("Work", "Mobile", "new secret", c.savePassword, stored);
        EXPECT_EQ(rig.keyring.secrets.count(rig.key) != 0 &&
                      rig.keyring.secrets.at(rig.key) == "new secret",
                  c.inKeyring);
        EXPECT_EQ(stored.Password, c.inFile ? rig.scrambler.Scramble("new secret") : "");
        if (c.keyringAnswers && !c.savePassword) {
            EXPECT_EQ(rig.keyring.secrets.count(rig.key), 0U) << "the earlier one stays behind";
        }
        DialCredentials next = stored;
        EXPECT_EQ(rig.Load(next), c.thisRun ? "new secret" : "");
        EXPECT_EQ(rig.keeper.TakeNoKeyringNotice(), !c.keyringAnswers);
        EXPECT_FALSE(rig.keeper.TakeNoKeyringNotice()) << "said once";
    }
}

TEST(DialPasswordKeeper, AnEmptyPasswordRemovesTheStoredOne) {
    KeeperRig rig;
    rig.keyring.secrets[rig.key] = "earlier";
    DialCredentials stored{"bob", ""};
    rig.keeper.Store("Work", "Mobile", "", true, stored);
    EXPECT_TRUE(rig.keyring.secrets.empty());
    EXPECT_EQ(stored.Password, "");
    EXPECT_EQ(rig.Load(stored), "");
}

TEST(DialPasswordKeeper, EachSetupAndEntryHasAPasswordOfItsOwn) {
    KeeperRig rig;
    DialCredentials stored;
    rig.keeper.Store("Work", "Mobile", "work pw", true, stored);
    rig.keeper.Store("Home", "Mobile", "home pw", true, stored);
    rig.keeper.Store("Work", "DSL", "dsl pw", true, stored);
    bool changed = false;
    EXPECT_EQ(rig.keeper.Load("Home", "Mobile", stored, changed), "home pw");
    EXPECT_EQ(rig.keeper.Load("Work", "DSL", stored, changed), "dsl pw");
    EXPECT_EQ(rig.keeper.Load("Work", "Mobile", stored, changed), "work pw");
}

TEST(DialPasswordKeeper, APasswordFollowsItsSetupToANewTitleOrEntry) {
    KeeperRig rig;
    DialCredentials stored;
    rig.keeper.Store("Work", "Mobile", "work pw", true, stored);
    rig.keeper.Store("Home", "Mobile", "home pw", true, stored);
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
    DialCredentials stored;
    rig.keeper.Store("Work", "Mobile", "typed", false, stored);
    rig.keeper.Move("Work", "Mobile", "Office", "Mobile");
    bool changed = false;
    EXPECT_EQ(rig.keeper.Load("Office", "Mobile", stored, changed), "typed");
    EXPECT_EQ(rig.keeper.Load("Work", "Mobile", stored, changed), "");
    rig.keeper.Forget("Office", "Mobile");
    EXPECT_EQ(rig.keeper.Load("Office", "Mobile", stored, changed), "");
}

}  // namespace
}  // namespace dialtally
