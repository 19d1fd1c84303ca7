/*
 * Prepares the popup menus from the current state and carries out the command chosen from them.
 * Prepare gathers facts and changes nothing; Run sends each action to the settings model, the
 * controller, the log commands or the host. Both ask for the state at the moment of the call, so
 * nothing about the menu is remembered between them.
 */
#include "presenter/menu_commands.h"

namespace dialtally {

MenuCommands::MenuCommands(MainController& controller, const TickEngine& engine,
                           const DisplayPresenter& windows, SettingsModel& settings,
                           LogCommands& log, const ConnectDialogState& connectDialog,
                           MenuHost& host)
    : controller_(controller),
      engine_(engine),
      windows_(windows),
      settings_(settings),
      log_(log),
      connectDialog_(connectDialog),
      host_(host) {}

// These three facts are not found in the settings or the account, so they are collected here and
// passed beside them. The menu is right only for this moment and has to be prepared anew each time
// it is opened.
Menu MenuCommands::Prepare(MenuOrigin origin) const {
    const MenuFacts facts{.hasViewer = log_.HasViewer(),
                          .connected = engine_.HasConnection(),
                          .connectDialogActive = connectDialog_.ConnectDialogActive()};
    return PrepareMenu(origin, settings_.Settings(), engine_.Account(), facts);
}

// Only Configure and Edit use the command's page. The switch has no default, so a new MenuAction
// without a case here would do nothing.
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
            settings_.ToggleCapture();
            break;
        case MenuAction::NormalIcon:
            // This and the next two record a choice without moving the window; MinimizeRequest
            // reads it at the next minimize.
            settings_.ChooseMinimizedDisplay(MinimizedDisplay::Icon);
            break;
        case MenuAction::FloatingDialog:
            settings_.ChooseMinimizedDisplay(MinimizedDisplay::FloatingWindow);
            break;
        case MenuAction::TrayIcon:
            settings_.ChooseMinimizedDisplay(MinimizedDisplay::Tray);
            break;
        case MenuAction::AlwaysOnTop:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingOnTop();
            } else {
                // Passes the opposite of the present setting: 0 asks for on, any other value for
                // off.
                controller_.SetStayOnTop(settings_.Settings().StayOnTop == 0);
            }
            break;
        case MenuAction::TitleBar:
            if (windows_.IconicDisplayActive()) {
                host_.ToggleFloatingTitleBar();
            }
            break;
        case MenuAction::LogOn:
            settings_.ToggleLog();
            break;
        case MenuAction::LogEdit:
            log_.EditLog();
            break;
        case MenuAction::LogView:
            log_.ViewLog();
            break;
        case MenuAction::DisplaySession:
            // Session and Today belong to the left box, Prime and Total to the right, so a choice
            // for one box leaves the other's setting alone.
            settings_.ChooseLeftCounter(LeftCounterChoice::Session);
            break;
        case MenuAction::DisplayToday:
            settings_.ChooseLeftCounter(LeftCounterChoice::Today);
            break;
        case MenuAction::DisplayPrime:
            settings_.ChooseRightCounter(RightCounterChoice::Prime);
            break;
        case MenuAction::DisplayTotal:
            settings_.ChooseRightCounter(RightCounterChoice::Total);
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
            // Goes through the controller, so its questions are asked here as well.
            controller_.ExitCommand();
            break;
    }
}

}  // namespace dialtally
