#include "presenter/menu_preparation.h"

#include "presenter/menu_resources.h"
#include "presenter/popup_menu_ids.h"

namespace dialtally {

using namespace popup_menu;

namespace {

void CheckDisplayChoice(Menu& menu, const GeneralSettings& s) {
    // A value the file holds outside 0 and 1 checks no choice at all.
    const std::optional<FollowedDisplay> followed = s.FollowedDisplayCode();
    if (followed == FollowedDisplay::Left) {
        menu.Check(kDisplayPrime, false);
        menu.Check(kDisplayTotal, false);
        menu.Check(kDisplaySession, s.LeftCounterCode() == LeftCounterChoice::Session);
        menu.Check(kDisplayToday, s.LeftCounterCode() == LeftCounterChoice::Today);
    } else if (followed == FollowedDisplay::Right) {
        menu.Check(kDisplaySession, false);
        menu.Check(kDisplayToday, false);
        menu.Check(kDisplayPrime, s.RightCounterCode() == RightCounterChoice::Prime);
        menu.Check(kDisplayTotal, s.RightCounterCode() == RightCounterChoice::Total);
    }
}

void AdjustLaunch(Menu& menu, const SetupEntry& setup, const MenuFacts& facts) {
    if (setup.LaunchEnable == 0) {
        menu.Remove(kLaunch);
    } else if (setup.LaunchNormPgm == 1) {
        menu.SetText(kLaunch, "Launch &Program");
    } else if (facts.connected && !facts.connectDialogActive) {
        menu.SetText(kLaunch, "&Disconnect");
    } else {
        menu.SetText(kLaunch, "&Dial ISP");
    }
}

}  // namespace

Menu PrepareMenu(MenuOrigin origin, const GeneralSettings& settings, const SessionAccount& account,
                 const MenuFacts& facts) {
    Menu menu = origin == MenuOrigin::MainWindow ? LoadMainPopup() : LoadFloatPopup();
    const SetupEntry& setup = account.Current();

    menu.Check(kClipboardCapture, settings.Grabber != 0);
    menu.Check(kAlwaysOnTop, settings.StayOnTop != 0);
    menu.Check(kLogOn, settings.LogFile != 0);
    CheckDisplayChoice(menu, settings);
    menu.Enable(kDisplayPrime, setup.PrimeEnable != 0);
    // Out of reach while a session runs, like the main window's Configure and Edit buttons.
    menu.EnableAt(kConfigureSubmenu, !account.Timing());
    menu.EnableAt(kEditSubmenu, !account.Timing());
    if (!facts.hasViewer) {
        menu.Remove(kLogView);
    }
    AdjustLaunch(menu, setup, facts);

    switch (origin) {
        case MenuOrigin::MainWindow:
            menu.Check(kNormalIcon, settings.MinimizedDisplayCode() == MinimizedDisplay::Icon);
            menu.Check(kFloatingDialog,
                       settings.MinimizedDisplayCode() == MinimizedDisplay::FloatingWindow);
            menu.Check(kTrayIcon, settings.MinimizedDisplayCode() == MinimizedDisplay::Tray);
            return menu;
        case MenuOrigin::FloatingDialog:
            menu.Check(kTitleBar, settings.FDTitle == 1);
            menu.Check(kAlwaysOnTop, settings.FDOnTop == 1);
            break;
        case MenuOrigin::Tray:
            menu.Remove(kTitleBar);
            menu.Remove(kAlwaysOnTop);
            break;
    }
    if (!settings.IsManual()) {
        menu.Remove(kStartTimer);
        return menu;
    }
    if (account.Timing()) {
        menu.SetText(kStartTimer, "&Stop Timer");
    }
    // Grey like the Start/Stop button it stands for: the end of the launched program ends its
    // session, and a stop before would book that session a second time then.
    menu.Enable(kStartTimer, account.Watch().state != WatchState::Running);
    return menu;
}

}  // namespace dialtally
