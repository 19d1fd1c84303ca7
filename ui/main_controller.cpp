#include "ui/main_controller.h"

#include <string>

namespace dialtally {

MainController::MainController(TickEngine& engine, DisplayPresenter& presenter,
                               GeneralSettings& settings, MainSurface& surface, MessageBoxes& boxes,
                               ModalDialogs& dialogs, const ConnectDialogState& connectDialog)
    : engine_(engine),
      presenter_(presenter),
      settings_(settings),
      surface_(surface),
      boxes_(boxes),
      dialogs_(dialogs),
      connectDialog_(connectDialog) {}

void MainController::BoxClicked(DisplaySide side) {
    const bool selected = presenter_.SelectedDisplay() == side;
    if (side == DisplaySide::Left) {
        if (selected) {
            settings_.SessMode = settings_.SessMode == 1 ? 0 : 1;
        } else {
            settings_.IconMode = 1;
        }
    } else if (selected) {
        settings_.DisplayMode =
            settings_.DisplayMode == 0 || engine_.Account().Current().PrimeEnable == 0 ? 1 : 0;
    } else {
        settings_.IconMode = 0;
    }
    presenter_.SelectDisplay(side);
    presenter_.UpdateBoxLabels();
    engine_.RefreshDisplays();
}

void MainController::ExitCommand() {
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

void MainController::SetStayOnTop(bool onTop) {
    settings_.StayOnTop = onTop ? 1 : 0;
    surface_.ShowStayOnTop(onTop);
}

void MainController::UnsolicitedDialEvent(uint32_t error) {
    if (connectDialog_.ConnectDialogActive()) {
        return;
    }
    boxes_.Show("RAS MESSAGE RECEIVED",
                "Unsolicited RAS Message Received [" + std::to_string(error) + "]",
                BoxIcon::Exclamation);
}

void MainController::WindowStateChanged(bool minimized) {
    if (!minimized) {
        // Back from the icon: the lamp and the times are drawn again.
        presenter_.ForgetPrimeLamp();
        engine_.UpdatePrimeLamp();
    }
    engine_.RefreshDisplays();
}

}  // namespace dialtally
