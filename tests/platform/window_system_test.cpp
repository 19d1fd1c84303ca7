/*
 * Checks how the program settles on a window platform before Qt starts: which one it asks for,
 * when it reports that none can start, where it looks for Qt's Wayland plugin and how the choice
 * reaches Qt's command line. Variables come in through a lookup function, so a session is
 * described by a map and the tests need not touch the process environment. An absent platform
 * means that the choice is left to Qt.
 */
#include "platform/qt/window_system.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>

namespace dialtally {
namespace {

// The returned lookup owns its map, so it stays valid after the argument is gone. An unset
// variable gives nullopt and one set to "" gives an empty string; the cases with an empty DISPLAY
// or QT_QPA_PLATFORM need that difference passed on.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
}

// The sessions a meter is started in, and the platform it hands Qt in each.
TEST(WindowSystem, TheMeterTakesTheXServerOfAWaylandSessionUnlessTheUserChose) {
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        std::optional<std::string> platformOption;
        // An X server is asked for where DISPLAY is not empty and neither the option nor
        // QT_QPA_PLATFORM names a platform. Qt tries the listed names in order, so wayland is what
        // remains if xcb does not start.
        std::optional<std::string> platform;
    } cases[] = {
        {"Wayland with Xwayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"XDG_SESSION_TYPE", "wayland"}},
         std::nullopt,
         "xcb;wayland"},
        {"X11", {{"DISPLAY", ":0"}}, std::nullopt, "xcb;wayland"},
        {"Wayland alone", {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt, std::nullopt},
        {"an empty DISPLAY",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}},
         std::nullopt,
         std::nullopt},
        {"-platform wayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}},
         "wayland",
         std::nullopt},
        {"QT_QPA_PLATFORM",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "wayland"}},
         std::nullopt,
         std::nullopt},
        {"an empty QT_QPA_PLATFORM",
         {{"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", ""}},
         std::nullopt,
         "xcb;wayland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlatformForPlacedWindows(c.platformOption, Environment(c.environment)),
                  c.platform);
    }
}

// Qt aborts where it finds no platform to start; the program says why instead, only then.
TEST(WindowSystem, AWaylandSessionAloneWithoutQtsWaylandPlatformIsSaidPlainly) {
    const std::map<std::string, std::string> waylandAlone{{"WAYLAND_DISPLAY", "wayland-0"}};
    const std::optional<std::string> refusal =
        MissingWaylandPlatform("dialtly", std::nullopt, Environment(waylandAlone), false);
    // An assertion that ends the test, since the next check dereferences the message.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal,
              "dialtly: this Wayland session names no X server (DISPLAY), and Qt's Wayland "
              "platform is not installed (Debian's package qt6-wayland)\n");

    // Each call from here on differs from the refused one in a single condition, and that one is
    // enough to withdraw the refusal: the plugin is installed, DISPLAY is set, an option names a
    // platform, or QT_QPA_PLATFORM does.
    EXPECT_FALSE(MissingWaylandPlatform("dialtly", std::nullopt, Environment(waylandAlone), true));
    EXPECT_FALSE(MissingWaylandPlatform(
        "dialtly", std::nullopt, Environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}),
        false));
    EXPECT_FALSE(MissingWaylandPlatform("dialtly", "offscreen", Environment(waylandAlone), false));
    EXPECT_FALSE(MissingWaylandPlatform(
        "dialtly", std::nullopt,
        Environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "vnc"}}), false));
}

// Qt's plugin path of its own and the directories the environment adds to it.
TEST(WindowSystem, QtsWaylandPlatformIsLookedForWhereQtLoadsPlatformsFrom) {
    // Taken with no variables set, this is the machine's own answer, which the last two checks
    // compare with so that they hold with or without the plugin installed.
    const bool installed = QtWaylandInstalled(Environment({}));
    QTemporaryDir plugins;
    const std::filesystem::path root = plugins.path().toStdString();
    std::filesystem::create_directories(root / "added/platforms");
    std::filesystem::create_directories(root / "own");
    // The plugins hold plain text, so they can be found by place and file name only, not by
    // loading them.
    std::ofstream(root / "added/platforms/libqwayland-generic.so") << "plugin";
    std::ofstream(root / "own/libqwayland-egl.so") << "plugin";
    std::ofstream(root / "libqwayland-generic.so") << "not in a platforms directory";

    // QT_PLUGIN_PATH lists parents of a platforms directory, and a missing entry in front must not
    // end the search.
    EXPECT_TRUE(QtWaylandInstalled(
        Environment({{"QT_PLUGIN_PATH", "/nowhere:" + root.string() + "/added"}})));
    // This variable lists the directories that hold the platform plugins themselves, with no
    // platforms below them; the two empty entries in front have to be passed over.
    EXPECT_TRUE(QtWaylandInstalled(
        Environment({{"QT_QPA_PLATFORM_PLUGIN_PATH", "::" + root.string() + "/own"}})));
    // Without them the answer is Qt's own directory's, whatever that holds.
    EXPECT_EQ(QtWaylandInstalled(Environment({{"QT_PLUGIN_PATH", root.string()}})), installed);
    EXPECT_EQ(QtWaylandInstalled(Environment({{"QT_PLUGIN_PATH", root.string() + "/gone"}})),
              installed);
}

// Qt takes its options from anywhere on the line; the program's own words stay as they were.
TEST(WindowSystem, TheChosenPlatformGoesToQtInFrontOfTheProgramsWords) {
    char name[] = "dialtally";
    char setup[] = "3";
    char style[] = "-style";
    char fusion[] = "fusion";
    char* argv[] = {name, setup, style, fusion, nullptr};

    QtCommandLine chosen(4, argv, std::string("xcb;wayland"));
    // The option and its value add two words to the four, so "3" moves from place 1 to place 3.
    ASSERT_EQ(chosen.Count(), 6);
    const std::vector<std::string> words(chosen.Words(), chosen.Words() + chosen.Count());
    EXPECT_EQ(words, (std::vector<std::string>{"dialtally", "-platform", "xcb;wayland", "3",
                                               "-style", "fusion"}));
    // The list ends in a null pointer as argv does, and Count leaves it out.
    EXPECT_EQ(chosen.Words()[chosen.Count()], nullptr);

    QtCommandLine asGiven(4, argv, std::nullopt);
    ASSERT_EQ(asGiven.Count(), 4);
    // This compares pointers, not text: without a choice the caller's own word is handed on.
    EXPECT_EQ(asGiven.Words()[1], argv[1]);
    EXPECT_EQ(asGiven.Words()[4], nullptr);
}

}  // namespace
}  // namespace dialtally
