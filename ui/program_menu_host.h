#pragma once

#include "core/session_account.h"
#include "core/tick_engine.h"
#include "dialup/launch_command.h"
#include "platform/message_boxes.h"
#include "presenter/menu_host.h"
#include "ui/float_display.h"
#include "ui/main_dialog.h"
#include "ui/program_configure.h"
#include "ui/program_edit.h"
#include "ui/summary_command.h"

namespace dialtally {

// What the popup menus reach beyond the main window, as the program runs it.
class ProgramMenuHost final : public MenuHost {
  public:
    struct Parts {
        ProgramConfigure& configure;
        ProgramEdit& edit;
        dialtally::LaunchCommand& launch;
        SummaryCommand& summary;
        QtFloatDisplay& floating;
        TickEngine& engine;
        const SessionAccount& account;
        CMainDlg& window;
        MessageBoxes& boxes;
    };
    explicit ProgramMenuHost(Parts parts) : parts_(parts) {}

    void ConfigureCommand(int startPage) override {
        parts_.configure.Command().RunAtPage(startPage);
    }
    void EditCommand(int startPage) override { parts_.edit.Command().RunAtPage(startPage); }
    void LaunchCommand() override { parts_.launch.Run(); }
    void ResetTimersCommand() override;
    void SessionSummaryCommand() override { parts_.summary.Run(); }
    void ToggleFloatingTitleBar() override { parts_.floating.ToggleTitleBar(); }
    void ToggleFloatingOnTop() override { parts_.floating.ToggleAlwaysOnTop(); }

  private:
    Parts parts_;
};

}  // namespace dialtally
