// Where the connect dialog's credentials and settings are loaded from and stored: the setup's
// section, the keyring, the general section, saved to the file at once.
#include "dialup/setup_dial_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <optional>
#include <sstream>

#include "config/setup_sections.h"
#include "tests/dialup/map_keyring.h"
#include "tests/support/arranged_settings.h"

namespace dialtally {
namespace {

struct StoreRig {
    StoreRig() {
        setups.CreateEntry(0, "Work").LaunchProgram = "Mobile";
        setups.CreateEntry(1, "Home").LaunchProgram = "Mobile";
        setups.SetCurrentSetup(1);
        settings.SavePassword = 1;
        settings.RedialEnable = 1;
        settings.RedialSecs = 5;
        settings.NoWinConnDlg = 0;
    }
    std::string FileText() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    DialSettings Values(std::string password, int32_t savePassword) const {
        return {"bob", std::move(password), savePassword, 0, 0, 7, 1};
    }
    // What the connect dialog opens with; nothing while the keyring has not answered.
    std::optional<DialSettings> Load() {
        std::optional<DialSettings> loaded;
        store.Load([&loaded](DialSettings values) { loaded = std::move(values); });
        return loaded;
    }

    QTemporaryDir dir;
    std::string file = (dir.path() + "/DIALTALLY.INI").toStdString();
    ConfigStore config{file, [](const std::string&) {}};
    testing::ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    SetupTable setups;
    testing::MapKeyring keyring;
    Scrambler scrambler{"DIALTLY", 0x3B};
    DialPasswordKeeper keeper{keyring, scrambler};
    SetupDialSettings store{model, setups, keeper, config};
};

TEST(SetupDialSettings, StoresTheUserNameInTheSetupAndThePasswordInTheKeyring) {
    StoreRig rig;
    rig.store.Store(rig.Values("secret", 1));
    EXPECT_EQ(rig.keyring.secrets.at(DialPasswordKey("Home", "Mobile")), "secret");
    EXPECT_EQ(rig.setups.Credentials(1).Username, "bob");
    EXPECT_TRUE(rig.setups.Credentials(0).Username.empty());
    // Shared by every setup, and on the disk at once.
    EXPECT_EQ(rig.settings.RedialSecs, 7);
    EXPECT_EQ(rig.settings.RedialEnable, 0);
    EXPECT_EQ(rig.settings.NoWinConnDlg, 1);
    const std::string text = rig.FileText();
    EXPECT_NE(text.find("[CONNECT2]"), std::string::npos);
    EXPECT_NE(text.find("Username=bob"), std::string::npos);
    EXPECT_NE(text.find("RedialSecs=7"), std::string::npos);
    EXPECT_NE(text.find("NoWinConnDlg=1"), std::string::npos);
    EXPECT_EQ(text.find("secret"), std::string::npos);

    const std::optional<DialSettings> loaded = rig.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->UserName, "bob");
    EXPECT_EQ(loaded->Password, "secret");
    EXPECT_EQ(loaded->RedialSecs, 7);
}

TEST(SetupDialSettings, WithSavePasswordOffTheNextOpeningFindsNoPassword) {
    StoreRig rig;
    rig.store.Store(rig.Values("secret", 1));
    rig.store.Store(rig.Values("secret", 0));
    EXPECT_TRUE(rig.keyring.secrets.empty());
    EXPECT_EQ(rig.Load()->Password, "");
}

TEST(SetupDialSettings, AScrambledPasswordMovesOutOfTheFileAtOpening) {
    StoreRig rig;
    rig.setups.SetDialCredentials(1, {"bob", rig.scrambler.Scramble("old-secret")});
    EXPECT_EQ(rig.Load()->Password, "old-secret");
    EXPECT_EQ(rig.keyring.secrets.at(DialPasswordKey("Home", "Mobile")), "old-secret");
    EXPECT_TRUE(rig.setups.Credentials(1).Password.empty());
    EXPECT_NE(rig.FileText().find("Username=bob"), std::string::npos);
}

// The closing step does not wait for the keyring: the user name and the settings are on the
// disk at once, and the Password key changes when the keyring has answered, saved then; a
// setup renamed meanwhile keeps the fallback under its new title.
TEST(SetupDialSettings, AKeyringThatFailsLaterLeavesTheScrambledPasswordInTheFileThen) {
    for (const bool renamedMeanwhile : {false, true}) {
        SCOPED_TRACE(renamedMeanwhile);
        StoreRig rig;
        rig.keyring.answers = false;
        rig.keyring.holding = true;
        rig.store.Store(rig.Values("secret", 1));
        EXPECT_NE(rig.FileText().find("RedialSecs=7"), std::string::npos);
        const std::string before = rig.FileText();
        if (renamedMeanwhile) {
            SetupEntry renamed = rig.setups.Entry(1);
            renamed.Title = "Away";
            rig.setups.ApplyEdit(1, renamed);
            rig.keeper.Move("Home", "Mobile", "Away", "Mobile");
        }
        rig.keyring.ReleaseAll();
        EXPECT_EQ(rig.scrambler.Unscramble(rig.setups.Credentials(1).Password), "secret");
        EXPECT_TRUE(rig.setups.Credentials(0).Password.empty());
        EXPECT_NE(rig.FileText(), before);
        EXPECT_EQ(rig.FileText().find("secret"), std::string::npos);
        EXPECT_EQ(rig.Load()->Password, "secret");
    }
}

TEST(SetupDialSettings, LongStoredCredentialsAreReadBackCutTo31Characters) {
    StoreRig rig;
    const std::string longName = "\xC3\xA9" + std::string(40, 'u');  // a two-byte first letter
    rig.setups.SetDialCredentials(1, {longName, ""});
    rig.keyring.secrets[DialPasswordKey("Home", "Mobile")] = std::string(40, 'p');
    const std::optional<DialSettings> loaded = rig.Load();
    EXPECT_EQ(loaded->UserName, longName.substr(0, 32));
    EXPECT_EQ(loaded->Password, std::string(31, 'p'));
}

}  // namespace
}  // namespace dialtally
