#include "core/general_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "config/profile_syntax.h"

namespace dialtally {
namespace {

TEST(GeneralSettings, DefaultsComeFromTheKeyTable) {
    const GeneralSettings settings;
    EXPECT_EQ(settings.Mode, 1);
    EXPECT_TRUE(settings.IsManual());
    EXPECT_EQ(settings.LogOpt, 255u);
    EXPECT_EQ(settings.WinPos, "141,159,357,162");
    EXPECT_EQ(settings.IconPos, "141,159");
    EXPECT_EQ(settings.FDheight, -13);
    EXPECT_EQ(settings.FDweight, 400);
    EXPECT_EQ(settings.FDface, "MS Sans Serif");
    EXPECT_EQ(settings.Version, "xxxxx");
    EXPECT_EQ(settings.RedialSecs, 5);
}

TEST(GeneralSettings, EveryKeyHasItsOwnNameAndMember) {
    const auto keys = kGeneralSettingKeys;
    std::set<std::string> names;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The file compares names without case, so "Mode" and "MODE" would be one key.
        EXPECT_TRUE(names.insert(FoldCase(keys[i].name)).second) << keys[i].name;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(keys[i].member == keys[j].member)
                << keys[i].name << " and " << keys[j].name;
        }
    }
}

TEST(GeneralSettings, CodesStopAtTheKeysRange) {
    // The file may hold any number; one outside the key's range stands for no code at all.
    struct Case {
        int32_t stored;
        std::optional<MinimizedDisplay> minimized;
        std::optional<LeftCounterChoice> left;
    };
    const Case cases[] = {
        {-1, std::nullopt, std::nullopt},
        {0, MinimizedDisplay::Icon, LeftCounterChoice::Today},
        {1, MinimizedDisplay::FloatingWindow, LeftCounterChoice::Session},
        {2, MinimizedDisplay::Tray, std::nullopt},
        {3, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GeneralSettings settings;
        settings.FloatIcon = c.stored;
        settings.SessMode = c.stored;
        EXPECT_EQ(settings.MinimizedDisplayCode(), c.minimized);
        EXPECT_EQ(settings.LeftCounterCode(), c.left);
    }
}

}  // namespace
}  // namespace dialtally
