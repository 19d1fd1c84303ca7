#include "presenter/menu_commands.h"

namespace dialtally {

namespace {

void Toggle(int32_t& flag) {
    flag = flag != 0 ? 0 : 1;
}

}  // namespace

MenuCommands::MenuCommands(MainController& controller, const TickEngine& engine,
                           const EngineView& windows, GeneralSettings& settings, LogCommands& log,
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
    return PrepareMenu(origin, settings_, engine_.Account(), facts);
}

void MenuCommands::Run(MenuCommand command) {
    // The settings changed here are written by the next full save.
    switch (command.action) {
        case MenuAction::Configure:
            host_.ConfigureCommand(command.page);
            break;
        case MenuAction::Edit:
            host_.EditCommand(command.page);
            break;
        case MenuAction::ClipboardCapture:
            Toggle(settings_.Grabber);
            break;
        case MenuAction::NormalIcon:
            settings_.FloatIcon = 0;
            break;
        case MenuAction::FloatingDialog:
            settings_.FloatIcon = 1;
            break;
        case MenuAction::TrayIcon:
            settings_.FloatIcon = 2;
            break;
        case MenuAction::AlwaysOnTop:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingOnTop();
            } else {
                controller_.SetStayOnTop(settings_.StayOnTop == 0);
            }
            break;
        case MenuAction::TitleBar:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingTitleBar();
            }
            break;
        case MenuAction::LogOn:
            Toggle(settings_.LogFile);
            break;
        case MenuAction::LogEdit:
            log_.EditLog();
            break;
        case MenuAction::LogView:
            log_.ViewLog();
            break;
        case MenuAction::DisplaySession:
            FollowDisplay(DisplaySide::Left, &GeneralSettings::SessMode, 1);
            break;
        case MenuAction::DisplayToday:
            FollowDisplay(DisplaySide::Left, &GeneralSettings::SessMode, 0);
            break;
        case MenuAction::DisplayPrime:
            FollowDisplay(DisplaySide::Right, &GeneralSettings::DisplayMode, 0);
            break;
        case MenuAction::DisplayTotal:
            FollowDisplay(DisplaySide::Right, &GeneralSettings::DisplayMode, 1);
            break;
        case MenuAction::SessionSummary:
            host_.SessionSummaryCommand();
            break;
        case MenuAction::StartTimer:
            controller_.StartStop();
            break;
        case MenuAction::ResetTimers:
            host_.ResetTimersCommand();
            break;
        case MenuAction::Launch:
            host_.LaunchCommand();
            break;
        case MenuAction::Exit:
            controller_.ExitCommand();
            break;
    }
}

void MenuCommands::FollowDisplay(DisplaySide side, int32_t GeneralSettings::*mode, int32_t value) {
    settings_.IconMode = side == DisplaySide::Left ? 1 : 0;
    settings_.*mode = value;
    controller_.DisplayChosen(side);
}

}  // namespace dialtally
