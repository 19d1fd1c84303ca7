#include "presenter/menu_commands.h"

#include "presenter/popup_menu_ids.h"

namespace dialtally {

using namespace popup_menu;

namespace {

void Toggle(int32_t& flag) {
    flag = flag != 0 ? 0 : 1;
}

}  // namespace

MenuCommands::MenuCommands(MainController& controller, const TickEngine& engine,
                           const DisplayPresenter& windows, GeneralSettings& settings,
                           LogCommands& log, const ConnectDialogState& connectDialog,
                           MenuHost& host)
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
    return PrepareMenu(origin, settings_, engine_.Account(), facts);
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
            Toggle(settings_.Grabber);
            break;
        case kNormalIcon:
            settings_.FloatIcon = 0;
            break;
        case kFloatingDialog:
            settings_.FloatIcon = 1;
            break;
        case kTrayIcon:
            settings_.FloatIcon = 2;
            break;
        case kAlwaysOnTop:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingOnTop();
            } else {
                controller_.SetStayOnTop(settings_.StayOnTop == 0);
            }
            break;
        case kTitleBar:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingTitleBar();
            }
            break;
        case kLogOn:
            Toggle(settings_.LogFile);
            break;
        case kLogEdit:
            log_.EditLog();
            break;
        case kLogView:
            log_.ViewLog();
            break;
        case kDisplaySession:
            FollowDisplay(DisplaySide::Left, &GeneralSettings::SessMode, 1);
            break;
        case kDisplayToday:
            FollowDisplay(DisplaySide::Left, &GeneralSettings::SessMode, 0);
            break;
        case kDisplayPrime:
            FollowDisplay(DisplaySide::Right, &GeneralSettings::DisplayMode, 0);
            break;
        case kDisplayTotal:
            FollowDisplay(DisplaySide::Right, &GeneralSettings::DisplayMode, 1);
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

void MenuCommands::FollowDisplay(DisplaySide side, int32_t GeneralSettings::*mode, int32_t value) {
    settings_.IconMode = side == DisplaySide::Left ? 1 : 0;
    settings_.*mode = value;
    controller_.DisplayChosen(side);
}

}  // namespace dialtally
