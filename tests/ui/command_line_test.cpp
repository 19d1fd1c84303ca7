#include "ui/command_line.h"

#include <gtest/gtest.h>

#include "platform/qt/program_arguments.h"
#include "ui/window_placement.h"

namespace dialtally {
namespace {

TEST(CommandLine, SetupNumberWithItsLaunchAndHiddenSwitches) {
    const struct {
        const char* text;
        std::optional<int> setup;
        bool launch, hidden, close;
    } cases[] = {
        {"", std::nullopt, false, false, false},
        {"3", 3, false, false, false},
        {"L3", 3, true, false, false},
        {"l 3", 3, true, false, false},
        {"S2", 2, false, true, false},
        {"s", std::nullopt, false, true, false},
        {"-X", std::nullopt, false, false, true},
        {"-x", std::nullopt, false, false, true},
        {"LL3", std::nullopt, true, false, false},
        {"0", std::nullopt, false, false, false},
        {"abc", std::nullopt, false, false, false},
        {"  7", 7, false, false, false},
        {"12abc", 12, false, false, false},
        {"-3", std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CommandLine line = ParseCommandLine(c.text);
        EXPECT_EQ(line.setupNumber, c.setup);
        EXPECT_EQ(line.launch, c.launch);
        EXPECT_EQ(line.hidden, c.hidden);
        EXPECT_EQ(line.closeRequest, c.close);
        EXPECT_FALSE(line.help || line.version);
    }
    EXPECT_TRUE(ParseCommandLine("--help").help);
    EXPECT_TRUE(ParseCommandLine("--version").version);
}

TEST(CommandLine, ArgumentsJoinIntoOneText) {
    EXPECT_EQ(JoinArguments({"L", "3"}), "L 3");
    EXPECT_EQ(JoinArguments({}), "");
}

// The meter's words and Qt's options apart; what is neither is the option refused.
TEST(CommandLine, QtsOptionsAreSetAsideAndOtherUnknownOptionsRefused) {
    using Words = std::vector<std::string>;
    const struct {
        std::vector<const char*> argv;
        Words words;
        std::optional<std::string> unknown;
        std::optional<std::string> platform;
    } cases[] = {
        {{"L", "3"}, Words{"L", "3"}, std::nullopt, std::nullopt},
        {{"-X"}, Words{"-X"}, std::nullopt, std::nullopt},
        {{"-xnow"}, Words{"-xnow"}, std::nullopt, std::nullopt},
        {{"--help"}, Words{"--help"}, std::nullopt, std::nullopt},
        {{"-platform", "offscreen", "S2"}, Words{"S2"}, std::nullopt, "offscreen"},
        {{"--platform", "xcb"}, Words{}, std::nullopt, "xcb"},
        {{"-session", "1a2b", "-reverse", "-style=Fusion", "3"},
         Words{"3"},
         std::nullopt,
         std::nullopt},
        {{"-display", ":1", "-style", "-X"}, Words{}, std::nullopt, std::nullopt},
        {{"--bogus"}, Words{}, "--bogus", std::nullopt},
        {{"3", "-v", "-w"}, Words{"3"}, "-v", std::nullopt},
        {{"-3"}, Words{}, "-3", std::nullopt},
        {{"-"}, Words{}, "-", std::nullopt},
        {{"-platform"}, Words{}, "-platform", std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"dialtally"};
        argv.insert(argv.end(), c.argv.begin(), c.argv.end());
        SCOPED_TRACE(JoinArguments(Words(argv.begin(), argv.end())));
        const ProgramArguments split =
            SplitProgramArguments(static_cast<int>(argv.size()), argv.data(), IsMeterOption);
        EXPECT_EQ(split.words, c.words);
        EXPECT_EQ(split.unknown, c.unknown);
        EXPECT_EQ(split.platform, c.platform);
    }
}

TEST(WindowPlacement, StoredPositionIsClampedToTheScreen) {
    EXPECT_EQ(StoredWindowPosition("141,159,357,162"), (WindowPoint{141, 159}));
    EXPECT_EQ(StoredWindowPosition("-5, 20"), (WindowPoint{-5, 20}));
    EXPECT_EQ(StoredWindowPosition("junk"), (WindowPoint{0, 0}));
    EXPECT_EQ(ClampToScreen({2000, 100}, 357, 162, 1024, 768), (WindowPoint{1024 - 357 - 1, 100}));
    EXPECT_EQ(ClampToScreen({10, 700}, 357, 162, 1024, 768), (WindowPoint{10, 768 - 162 - 1}));
    EXPECT_EQ(ClampToScreen({10, 20}, 357, 162, 1024, 768), (WindowPoint{10, 20}));
}

}  // namespace
}  // namespace dialtally
