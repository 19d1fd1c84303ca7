#include "presenter/menu_commands.h"

#include "presenter/popup_menu_ids.h"

namespace dialtally {

using namespace popup_menu;

MenuCommands::MenuCommands(MainController& controller, const TickEngine& engine,
                           const EngineView& windows, SettingsModel& settings, LogCommands& log,
                           const ConnectDialogState& connectDialog, MenuHost& host)
    : controller_(controller),
      engine_(engine),
      windows_(windows),
      settings_(settings),
      log_(log),
      connectDialog_(connectDialog),
      host_(host) {}

Menu MenuCommands::Prepare(MenuOrigin origin) const {
    const MenuFacts facts{.hasViewer = log_.HasViewer(),
                          .connected = engine_.HasConnection(),
                          .connectDialogActive = connectDialog_.ConnectDialogActive()};
    return PrepareMenu(origin, settings_.Settings(), engine_.Account(), facts);
}

void MenuCommands::Run(int command) {
    if (command >= kConfigureGeneral && command <= kConfigureSound) {
        host_.ConfigureCommand(command - kConfigureGeneral);
        return;
    }
    if (command >= kEditGeneral && command <= kEditValues) {
        host_.EditCommand(command - kEditGeneral);
        return;
    }
    // The settings changed here are written by the next full save.
    switch (command) {
        case kClipboardCapture:
            settings_.ToggleCapture();
            break;
        case kNormalIcon:
            settings_.ChooseMinimizedDisplay(MinimizedDisplay::Icon);
            break;
        case kFloatingDialog:
            settings_.ChooseMinimizedDisplay(MinimizedDisplay::FloatingWindow);
            break;
        case kTrayIcon:
            settings_.ChooseMinimizedDisplay(MinimizedDisplay::Tray);
            break;
        case kAlwaysOnTop:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingOnTop();
            } else {
                controller_.SetStayOnTop(settings_.Settings().StayOnTop == 0);
            }
            break;
        case kTitleBar:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingTitleBar();
            }
            break;
        case kLogOn:
            settings_.ToggleLog();
            break;
        case kLogEdit:
            log_.EditLog();
            break;
        case kLogView:
            log_.ViewLog();
            break;
        case kDisplaySession:
            settings_.ChooseLeftCounter(LeftCounterChoice::Session);
            controller_.DisplayChosen(DisplaySide::Left);
            break;
        case kDisplayToday:
            settings_.ChooseLeftCounter(LeftCounterChoice::Today);
            controller_.DisplayChosen(DisplaySide::Left);
            break;
        case kDisplayPrime:
            settings_.ChooseRightCounter(RightCounterChoice::Prime);
            controller_.DisplayChosen(DisplaySide::Right);
            break;
        case kDisplayTotal:
            settings_.ChooseRightCounter(RightCounterChoice::Total);
            controller_.DisplayChosen(DisplaySide::Right);
            break;
        case kSessionSummary:
            host_.SessionSummaryCommand();
            break;
        case kStartTimer:
            controller_.StartStop();
            break;
        case kResetTimers:
            host_.ResetTimersCommand();
            break;
        case kLaunch:
            host_.LaunchCommand();
            break;
        case kExit:
            controller_.ExitCommand();
            break;
        default:
            break;
    }
}

}  // namespace dialtally
