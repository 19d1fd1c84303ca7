// What the viewer reads and how, from the meter's program directory.
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "viewer/viewer_source.h"

namespace dialtally {
namespace {

EnvironmentLookup HomeAt(const std::filesystem::path& home) {
    return [home](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "DIALTALLY_HOME") {
            return home.string();
        }
        return std::nullopt;
    };
}

const LocalTime kToday{126, 11, 22, 355, 2, 10, 0, 0};

TEST(ViewerSource, TheMetersSettingsLogsAndCurrentSetup) {
    TempDir home;
    WriteFile(home.path() / "dialtally.INI",
              "[GENERAL]\nVersion=3.0\nNumEntries=2\nLast=1\nLogOpt=11\n"
              "[CONNECT1]\nTitle=First\n"
              "[CONNECT2]\nTitle=Second\nWarnEnable=1\nWarnTtlData=3600\n");
    WriteFile(home.path() / "win.ini", "[Intl]\nsDate=-\nsShortDate=yy-MM-dd\n");
    WriteFile(home.path() / "DQX10_02.LOG", "");
    WriteFile(home.path() / "DQXNOPRI.LOG", "");
    const ViewerSource source = ResolveViewerSource("/opt/bin/dialtly", {}, HomeAt(home.path()));
    EXPECT_EQ(source.hints.itemSet, 11U);
    EXPECT_EQ(source.hints.dateOrder, DateOrder::YearMonthDay);
    EXPECT_EQ(source.dates.separator, '-');
    EXPECT_EQ(source.files, (std::vector<std::filesystem::path>{home.path() / "DQXNOPRI.LOG",
                                                                home.path() / "DQX10_02.LOG"}));
    const auto setup = ReadCurrentSetup(source.configFile, kToday);
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->title, "Second");
    EXPECT_EQ(setup->entry.WarnTtlData, 36000);
}

TEST(ViewerSource, APathInSeveralWordsIsOnePathAndNoConfigurationMeansNoSetup) {
    TempDir home;
    const ViewerSource source = ResolveViewerSource(
        "/opt/bin/dialtly", {"/home/me/dial", "tally/DQX10.LOG"}, HomeAt(home.path()));
    EXPECT_EQ(source.files, std::vector<std::filesystem::path>{"/home/me/dial tally/DQX10.LOG"});
    EXPECT_EQ(source.hints.itemSet, 255U);
    EXPECT_FALSE(ReadCurrentSetup(source.configFile, kToday).has_value());
}

}  // namespace
}  // namespace dialtally
