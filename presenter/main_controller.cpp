#include "presenter/main_controller.h"

#include <string>

#include "core/version.h"

namespace dialtally {

MainController::MainController(TickEngine& engine, DisplayPresenter& presenter,
                               SettingsModel& settings, MainSurface& surface, MessageBoxes& boxes,
                               ModalDialogs& dialogs, const ConnectDialogState& connectDialog)
    : engine_(engine),
      presenter_(presenter),
      model_(settings),
      settings_(settings.Settings()),
      surface_(surface),
      boxes_(boxes),
      dialogs_(dialogs),
      connectDialog_(connectDialog) {}

void MainController::BoxClicked(DisplaySide side) {
    const bool selected = presenter_.SelectedDisplay() == side;
    if (side == DisplaySide::Left) {
        if (selected) {
            model_.SwitchLeftCounter();
        } else {
            model_.FollowDisplay(FollowedDisplay::Left);
        }
    } else if (selected) {
        // The right box's switch also depends on whether the current setup has PrimeEnable set.
        model_.SwitchRightCounter(engine_.Account().Current().PrimeEnable != 0);
    } else {
        model_.FollowDisplay(FollowedDisplay::Right);
    }
}

void MainController::ExitCommand() {
    // One question at most is asked. A live connection is always asked about, whatever ExitPrompt
    // says, and is hung up before the program ends; a "No" to either question leaves everything
    // running.
    if (engine_.HasConnection()) {
        if (!boxes_.AskYesNo("DUN Session In Progress",
                             "Do You Want To End The Current Connection?", BoxIcon::Question)) {
            return;
        }
        engine_.HangUpConnection();
    } else if (settings_.ExitPrompt != 0 &&
               !boxes_.AskYesNo("EXIT Clicked", "Do You Want To Exit?", BoxIcon::Stop)) {
        return;
    }
    engine_.ExitProgram();
}

void MainController::UnsolicitedDialEvent(DialError error) {
    if (connectDialog_.ConnectDialogActive()) {
        return;
    }
    boxes_.Show("RAS MESSAGE RECEIVED",
                "Unsolicited RAS Message Received [" + std::to_string(NumberOf(error)) + "]",
                BoxIcon::Exclamation);
}

void MainController::WindowStateChanged(bool minimized) {
    if (minimized) {
        MinimizeRequest();
        return;
    }
    // Back from the icon: the lamp and the times are drawn again.
    presenter_.ForgetPrimeLamp();
    engine_.CheckPrimeTime();
    presenter_.RefreshDisplays();
}

void MainController::MinimizeRequest() {
    DisplayState wanted = MinimizedStateFor(settings_.MinimizedDisplayCode());
    if (wanted == DisplayState::Iconic) {
        // The window manager has minimized it; its title carries the time from now on.
        presenter_.RefreshDisplays();
        return;
    }
    if (presenter_.IconicDisplayActive()) {
        return;
    }
    if (wanted == DisplayState::Tray && !presenter_.TrayAvailable()) {
        // With no tray on the desktop the icon would be nowhere, and the window with it.
        wanted = DisplayState::Floating;
        // The message appears once in this controller's life; the fallback itself applies every
        // time.
        if (!noTrayTold_) {
            noTrayTold_ = true;
            boxes_.Show("NO TRAY",
                        "No notification area is running on this desktop, so the meter is "
                        "minimized to the floating window instead.",
                        BoxIcon::Information);
        }
    }
    surface_.ShowStayOnTop(settings_.StayOnTop == 1);
    surface_.HideWindow();
    if (!presenter_.ShowMinimizedDisplay(wanted)) {
        boxes_.Show(kProductName, "Could Not Create Dialog", BoxIcon::Exclamation);
        // Not left hidden with no way back but a second start.
        surface_.ShowNormally();
    }
}

void MainController::RestoreRequest(RestoreFrom from) {
    // Read before the removal below, which resets the state that IconicDisplayActive() reports.
    const bool standIn = presenter_.IconicDisplayActive();
    if (standIn && from == RestoreFrom::MinimizedDisplay) {
        presenter_.RemoveMinimizedDisplay();
    }
    surface_.ShowNormally();
    surface_.ShowStayOnTop(settings_.StayOnTop == 1);
    if (standIn) {
        presenter_.ForgetPrimeLamp();
        engine_.ReadIndicators();
        presenter_.RefreshDisplays();
    }
}

}  // namespace dialtally
