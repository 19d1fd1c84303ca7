#pragma once

#include "core/general_settings.h"
#include "core/settings_model.h"
#include "core/tick_engine.h"
#include "dialup/connection_control.h"
#include "platform/message_boxes.h"
#include "presenter/display_presenter.h"
#include "presenter/modal_dialogs.h"

namespace dialtally {

// Who asks for the window back. The floating window, the tray icon and a second start ask
// from the minimized display, and take it away; any other restore only shows the window.
enum class RestoreFrom { MinimizedDisplay, Elsewhere };

// The main window's commands: what a button, a click or the window manager asks for, in the
// program's terms. The window only reports what the user did.
class MainController {
  public:
    MainController(TickEngine& engine, DisplayPresenter& presenter, SettingsModel& settings,
                   MainSurface& surface, MessageBoxes& boxes, ModalDialogs& dialogs,
                   const ConnectDialogState& connectDialog);

    void StartStop() { engine_.StartStopCommand(); }
    void ChooseSetup(int index) { engine_.SetupChanged(index); }
    // A first click on a box makes its counter the minimized display's; a further click on
    // the same box switches what it shows. The presenter shows the new choice.
    void BoxClicked(DisplaySide side);
    // The Exit command: asks first where it must, then ends the program.
    void ExitCommand();
    // The presenter shows the new layer.
    void SetStayOnTop(bool onTop) { model_.SetStayOnTop(onTop); }
    void ShowAbout() { dialogs_.ShowAbout(); }
    void ShowHelp() { dialogs_.ShowHelpContents(); }
    // A dial-up event that no connect dialog is waiting for.
    void UnsolicitedDialEvent(DialError error);
    // The window was minimized to its icon or shown again.
    void WindowStateChanged(bool minimized);
    // The window is to go to the minimized display that FloatIcon names now.
    void MinimizeRequest();
    void RestoreRequest(RestoreFrom from);

  private:
    TickEngine& engine_;
    DisplayPresenter& presenter_;
    SettingsModel& model_;
    const GeneralSettings& settings_;
    MainSurface& surface_;
    MessageBoxes& boxes_;
    ModalDialogs& dialogs_;
    const ConnectDialogState& connectDialog_;
    bool noTrayTold_ = false;
};

}  // namespace dialtally
