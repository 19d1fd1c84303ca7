// The popup menus as they open: their items, and the checks, greys, removals and renamings
// that the settings and the session make.
#include "presenter/menu_preparation.h"

#include <gtest/gtest.h>

#include "presenter/popup_menu_ids.h"
#include "tests/presenter/menu_listing.h"
#include "tests/presenter/menu_rig.h"
#include "tests/support/recording_surface.h"

namespace dialtally {
namespace {

using namespace popup_menu;
using testing::CommandLine;
using testing::Listing;
using Rig = testing::MenuRig<testing::RecordingSurface>;

// The twelve lines that both menus begin with, each submenu's pages indented by two spaces. The
// submenu heads stand at index 0 and index 6, and the grey test further down picks them by those
// positions, so an added page has to be followed there. Both submenus have a "&General Page", told
// apart only by the ids 8006 and 8011.
const std::vector<std::string> kSheetSubmenus = {
    R"("&Configure Dialog" >)",     R"(  8006 "&General Page")", R"(  8007 "&Start Page")",
    R"(  8008 "&Display Page")",    R"(  8009 "&Log Page")",     R"(  8010 "Sound &Page")",
    R"("&Edit Dialog" >)",          R"(  8011 "&General Page")", R"(  8012 "&Warnings Page")",
    R"(  8013 "&Prime Time Page")", R"(  8014 "&Resets Page")",  R"(  8015 "&Values Page")",
};

// The head comes by value, so appending to it extends a copy and the shared constant stays as it
// is for the next call.
std::vector<std::string> Joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(MenuPreparation, BothMenusOnAFirstStartWithALaunchTarget) {
    Rig rig;
    // Without this the Launch line would be missing from both listings, as the "no launch target"
    // rows below expect. Everything else in the listings comes from the rig's settings as they
    // start out.
    rig.Setup().LaunchEnable = 1;
    // Comparing the whole listing catches what a look at single ids cannot: an extra item, a moved
    // one, or a separator in the wrong place. The indented "-" is a separator inside the Iconic
    // Display submenu, while the unindented ones divide the menu itself.
    EXPECT_EQ(Listing(rig.Prepare(MenuOrigin::MainWindow)),
              Joined(kSheetSubmenus, {
                                         R"("&Iconic Display" >)",
                                         R"(  8020 "&Normal Icon" checked)",
                                         R"(  8001 "&Floating Dialog")",
                                         R"(  8002 "&Taskbar Tray Icon")",
                                         R"(  -)",
                                         R"(  8016 "Display &Session Time")",
                                         R"(  8017 "Display T&oday's Total" checked)",
                                         R"(  8018 "Display &Prime Time" grey)",
                                         R"(  8019 "Display Total T&ime")",
                                         R"("&Log File" >)",
                                         R"(  8004 "&On" checked)",
                                         R"(  8005 "&Edit")",
                                         R"(  8026 "&View")",
                                         R"(8024 "&Reset Timers")",
                                         R"(-)",
                                         R"(8000 "C&lipboard Capture")",
                                         R"(8003 "&Always On Top" checked)",
                                         R"(8021 "&Session Summary")",
                                         R"(-)",
                                         R"(8025 "Launch &Program")",
                                         R"(8027 "E&xit Program")",
                                     }));
    // The same rig is opened again with nothing changed, so the differences come from the origin
    // alone. The minimize choices, their separator and Reset Timers are gone, while Title Bar On
    // and Start Timer are new. Item 8021 exists in both menus under different texts, and the
    // trailing space of "Session S&ummary " is part of what is compared.
    EXPECT_EQ(Listing(rig.Prepare(MenuOrigin::FloatingDialog)),
              Joined(kSheetSubmenus, {
                                         R"("&Iconic Display" >)",
                                         R"(  8016 "Display &Session Time")",
                                         R"(  8017 "Display T&oday's Total" checked)",
                                         R"(  8018 "Display &Prime Time" grey)",
                                         R"(  8019 "Display Total T&ime")",
                                         R"("&Log File" >)",
                                         R"(  8004 "&On" checked)",
                                         R"(  8005 "&Edit")",
                                         R"(  8026 "&View")",
                                         R"(-)",
                                         R"(8000 "C&lipboard Capture")",
                                         R"(8003 "&Always On Top" checked)",
                                         R"(8022 "&Title Bar On" checked)",
                                         R"(8021 "Session S&ummary ")",
                                         R"(8023 "&Start Timer")",
                                         R"(-)",
                                         R"(8025 "Launch &Program")",
                                         R"(8027 "E&xit Program")",
                                     }));
}

TEST(MenuPreparation, EachRuleOfTheOpening) {
    constexpr MenuOrigin kMain = MenuOrigin::MainWindow;
    constexpr MenuOrigin kFloat = MenuOrigin::FloatingDialog;
    constexpr MenuOrigin kTray = MenuOrigin::Tray;
    // Each row arranges one situation and names just the commands it is about, so other items of
    // the menu can change without breaking it.
    const struct {
        const char* rule;
        MenuOrigin origin;
        // A plain function pointer is enough because the lambdas capture nothing. A row whose
        // lambda captured something would not compile here.
        void (*arrange)(Rig&);
        std::vector<std::pair<int, std::string>> lines;
        // The default lets a row leave this out. Only the two rows about a missing viewer give
        // false, which becomes an empty viewer path.
        bool viewer = true;
    } rows[] = {
        {"capture on, not on top, no log",
         kMain,
         [](Rig& r) {
             // All three values are the opposite of what the first-start listing shows, where
             // capture is unchecked while on-top and the log are checked. Each expected line
             // therefore proves that its setting was read.
             r.settings.Grabber = 1;
             r.settings.StayOnTop = 0;
             r.settings.LogFile = 0;
         },
         {{kClipboardCapture, R"(8000 "C&lipboard Capture" checked)"},
          {kAlwaysOnTop, R"(8003 "&Always On Top")"},
          {kLogOn, R"(8004 "&On")"}}},
        {"the session followed",
         kTray,
         [](Rig& r) {
             // With IconMode 1 it is SessMode that chooses, 1 for the session and 0 for today.
             // DisplayMode belongs to the other pair and must not add a second check.
             r.settings.IconMode = 1;
             r.settings.SessMode = 1;
             r.settings.DisplayMode = 0;
             // Takes the grey off the Prime Time item without checking it: being available and
             // being followed are separate matters.
             r.Setup().PrimeEnable = 1;
         },
         {{kDisplaySession, R"(8016 "Display &Session Time" checked)"},
          {kDisplayToday, R"(8017 "Display T&oday's Total")"},
          {kDisplayPrime, R"(8018 "Display &Prime Time")"},
          {kDisplayTotal, R"(8019 "Display Total T&ime")"}}},
        {"prime followed without prime time: grey, and still checked",
         kFloat,
         [](Rig& r) {
             // IconMode 0 hands the choice to DisplayMode, where 0 means prime time. The setup has
             // no prime time here, so the item is grey, but the check still reports the stored
             // setting. The floating caption differs in this case: with the same values it reads
             // "Total".
             r.settings.IconMode = 0;
             r.settings.DisplayMode = 0;
         },
         {{kDisplaySession, R"(8016 "Display &Session Time")"},
          {kDisplayToday, R"(8017 "Display T&oday's Total")"},
          {kDisplayPrime, R"(8018 "Display &Prime Time" checked grey)"},
          {kDisplayTotal, R"(8019 "Display Total T&ime")"}}},
        {"the total followed with prime time",
         kMain,
         [](Rig& r) {
             // DisplayMode 1 follows the total even though prime time is enabled, so PrimeEnable
             // alone does not move the check.
             r.settings.IconMode = 0;
             r.settings.DisplayMode = 1;
             r.Setup().PrimeEnable = 1;
         },
         {{kDisplayPrime, R"(8018 "Display &Prime Time")"},
          {kDisplayTotal, R"(8019 "Display Total T&ime" checked)"}}},
        {"a display setting out of range checks no choice",
         kMain,
         [](Rig& r) { r.settings.IconMode = 2; },
         {{kDisplaySession, R"(8016 "Display &Session Time")"},
          {kDisplayToday, R"(8017 "Display T&oday's Total")"},
          {kDisplayTotal, R"(8019 "Display Total T&ime")"}}},
        {"no viewer: no View, main", kMain, [](Rig&) {}, {{kLogView, "absent"}}, false},
        {"no viewer: no View, floating", kFloat, [](Rig&) {}, {{kLogView, "absent"}}, false},
        {"no launch target: no Launch, main", kMain, [](Rig&) {}, {{kLaunch, "absent"}}},
        {"no launch target: no Launch, tray", kTray, [](Rig&) {}, {{kLaunch, "absent"}}},
        {"a dial-up entry without a connection",
         kFloat,
         [](Rig& r) {
             // LaunchEnable brings the item into the menu, and LaunchNormPgm 0 turns it from a
             // program into a dial-up entry, whose text depends on the connection.
             r.Setup().LaunchEnable = 1;
             r.Setup().LaunchNormPgm = 0;
         },
         {{kLaunch, R"(8025 "&Dial ISP")"}}},
        {"a dial-up entry with its connection up",
         kMain,
         [](Rig& r) {
             r.Setup().LaunchEnable = 1;
             r.Setup().LaunchNormPgm = 0;
             // The one difference from the row before, apart from the origin: a connection that is
             // up turns "&Dial ISP" into "&Disconnect".
             r.carrier.connection = true;
         },
         {{kLaunch, R"(8025 "&Disconnect")"}}},
        {"a connection while the connect dialog is open",
         kTray,
         [](Rig& r) {
             r.Setup().LaunchEnable = 1;
             r.Setup().LaunchNormPgm = 0;
             r.carrier.connection = true;
             // While the connect dialog is active the item does not offer to disconnect, although
             // the carrier already reports a connection.
             r.connectDialog.active = true;
         },
         {{kLaunch, R"(8025 "&Dial ISP")"}}},
        {"a program with a connection up",
         kMain,
         [](Rig& r) {
             // LaunchNormPgm is left as the rig has it, which gives a program entry. Its text
             // stays the same whether or not a connection is up.
             r.Setup().LaunchEnable = 1;
             r.carrier.connection = true;
         },
         {{kLaunch, R"(8025 "Launch &Program")"}}},
        {"minimizing to the floating dialog",
         kMain,
         [](Rig& r) { r.settings.FloatIcon = 1; },
         {{kNormalIcon, R"(8020 "&Normal Icon")"},
          {kFloatingDialog, R"(8001 "&Floating Dialog" checked)"},
          {kTrayIcon, R"(8002 "&Taskbar Tray Icon")"}}},
        {"minimizing to the tray",
         kMain,
         [](Rig& r) { r.settings.FloatIcon = 2; },
         {{kFloatingDialog, R"(8001 "&Floating Dialog")"},
          {kTrayIcon, R"(8002 "&Taskbar Tray Icon" checked)"}}},
        {"the main window's menu has no floating dialog items",
         kMain,
         [](Rig&) {},
         {{kTitleBar, "absent"}, {kStartTimer, "absent"}}},
        {"the floating dialog's menu has no minimize choice",
         kFloat,
         [](Rig&) {},
         {{kNormalIcon, "absent"}, {kFloatingDialog, "absent"}, {kTrayIcon, "absent"}}},
        {"the floating dialog checks its own on-top, not the window's",
         kFloat,
         [](Rig& r) {
             // The two on-top settings are set against each other, so a check taken from the wrong
             // one would show. The next row turns both around.
             r.settings.StayOnTop = 1;
             r.settings.FDOnTop = 0;
             r.settings.FDTitle = 0;
         },
         {{kAlwaysOnTop, R"(8003 "&Always On Top")"}, {kTitleBar, R"(8022 "&Title Bar On")"}}},
        {"the floating dialog on top while the window is not",
         kFloat,
         [](Rig& r) {
             r.settings.StayOnTop = 0;
             r.settings.FDOnTop = 1;
         },
         {{kAlwaysOnTop, R"(8003 "&Always On Top" checked)"}}},
        {"the tray has neither title bar nor on-top",
         kTray,
         [](Rig&) {},
         {{kTitleBar, "absent"}, {kAlwaysOnTop, "absent"}}},
        {"automatic mode: no Start Timer, floating",
         kFloat,
         [](Rig& r) { r.settings.Mode = 0; },
         {{kStartTimer, "absent"}}},
        {"automatic mode: no Start Timer, tray",
         kTray,
         [](Rig& r) { r.settings.Mode = 0; },
         {{kStartTimer, "absent"}}},
        {"manual mode while timing",
         kTray,
         [](Rig& r) { r.controller.StartStop(); },
         {{kStartTimer, R"(8023 "&Stop Timer")"}}},
        {"while a launched program is timed, as its Start/Stop button",
         kFloat,
         [](Rig& r) {
             // The fake process list must hold the same number that the engine is told to watch,
             // and it must hold it before the tick, when the engine looks at the process. The
             // result is both renamed and grey: the timer runs, but the user cannot stop it from
             // here.
             r.processes.running.insert(4242);
             r.engine.WatchLaunchedProcess(4242);
             r.Tick();
         },
         {{kStartTimer, R"(8023 "&Stop Timer" grey)"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rule);
        // A new rig for each row keeps one row's settings, connection or running timer out of the
        // next. An empty path stands for having no viewer.
        Rig rig(row.viewer ? "/opt/viewer/logview" : "");
        row.arrange(rig);
        // Prepared after the arranging, because texts, checks and greys are worked out from the
        // state at this moment.
        const Menu menu = rig.Prepare(row.origin);
        for (const auto& [id, line] : row.lines) {
            // The line has no indent even for a command inside a submenu, since CommandLine
            // formats the found item alone, unlike Listing.
            EXPECT_EQ(CommandLine(menu, id), line);
        }
    }
}

TEST(MenuPreparation, TheSheetSubmenusAreGreyWhileTimingInEitherMenu) {
    for (MenuOrigin origin :
         {MenuOrigin::MainWindow, MenuOrigin::FloatingDialog, MenuOrigin::Tray}) {
        SCOPED_TRACE(static_cast<int>(origin));
        Rig rig;
        // Prepares a new menu at each call, so every comparison below sees the timer's state at
        // that point and not the state when the lambda was made.
        const auto sheetLines = [&rig, origin] {
            const std::vector<std::string> lines = Listing(rig.Prepare(origin));
            // Indexes 0 and 6 are the two submenu heads, as in kSheetSubmenus. The pages below
            // them are not looked at.
            return std::vector<std::string>{lines[0], lines[6]};
        };
        EXPECT_EQ(sheetLines(),
                  (std::vector<std::string>{R"("&Configure Dialog" >)", R"("&Edit Dialog" >)"}));
        // StartStop toggles: this call starts the timing and greys both heads, and the next one
        // stops it and makes them available again.
        rig.controller.StartStop();
        EXPECT_EQ(sheetLines(), (std::vector<std::string>{R"("&Configure Dialog" > grey)",
                                                          R"("&Edit Dialog" > grey)"}));
        rig.controller.StartStop();
        EXPECT_EQ(sheetLines()[0], R"("&Configure Dialog" >)");
    }
}

TEST(MenuPreparation, NothingIsRememberedBetweenOpenings) {
    Rig rig;
    // The removal for the tray must not reach the menu that the floating dialog opens next, where
    // the same item is expected back with its check.
    EXPECT_EQ(CommandLine(rig.Prepare(MenuOrigin::Tray), kTitleBar), "absent");
    EXPECT_EQ(CommandLine(rig.Prepare(MenuOrigin::FloatingDialog), kTitleBar),
              R"(8022 "&Title Bar On" checked)");
    // The renaming gets the same proof: "&Stop Timer" while timing, and "&Start Timer" again at
    // the first opening after the stop.
    rig.controller.StartStop();
    EXPECT_EQ(CommandLine(rig.Prepare(MenuOrigin::Tray), kStartTimer), R"(8023 "&Stop Timer")");
    rig.controller.StartStop();
    EXPECT_EQ(CommandLine(rig.Prepare(MenuOrigin::Tray), kStartTimer), R"(8023 "&Start Timer")");
}

}  // namespace
}  // namespace dialtally
