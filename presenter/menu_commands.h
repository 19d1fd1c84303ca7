#pragma once

#include "core/settings_model.h"
#include "core/tick_engine.h"
#include "dialup/connection_control.h"
#include "log/log_commands.h"
#include "presenter/display_presenter.h"
#include "presenter/main_controller.h"
#include "presenter/menu_command.h"
#include "presenter/menu_host.h"
#include "presenter/menu_model.h"
#include "presenter/menu_preparation.h"

namespace dialtally {

// The popup menus of the main window, the floating dialog and the tray icon: each opening
// prepares its menu from the state of the moment, and the chosen command goes to the handler
// it shares with the main window's buttons.
class MenuCommands {
  public:
    MenuCommands(MainController& controller, const TickEngine& engine,
                 const DisplayPresenter& windows, SettingsModel& settings, LogCommands& log,
                 const ConnectDialogState& connectDialog, MenuHost& host);

    Menu Prepare(MenuOrigin origin) const;
    void Run(MenuCommand command);

  private:
    MainController& controller_;
    const TickEngine& engine_;
    // Asked whether the floating dialog or the tray icon stands in for the main window.
    const DisplayPresenter& windows_;
    SettingsModel& settings_;
    LogCommands& log_;
    const ConnectDialogState& connectDialog_;
    MenuHost& host_;
};

}  // namespace dialtally
