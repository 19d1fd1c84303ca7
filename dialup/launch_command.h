#pragma once

#include "core/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "dialup/connect_dialog_opener.h"
#include "dialup/entry_names.h"
#include "dialup/launch_display.h"
#include "dialup/program_launch.h"
#include "platform/message_boxes.h"

namespace dialtally {

// What the Launch command needs for a setup whose target is a dial-up entry.
struct LaunchDialUp {
    SetupTable& setups;
    EntryDirectory& entries;
    ConnectDialogOpener& connectDialog;
    MessageBoxes& boxes;
};

// The Launch button and its menu item: starts the current setup's program or batch list, with
// timing as the settings ask; or dials its dial-up entry through the connect dialog, with the
// same timing and the setup's batch list once connected, and hangs up that entry's connection.
class LaunchCommand {
  public:
    LaunchCommand(TickEngine& engine, const GeneralSettings& settings, ProgramLaunch& launch,
                  LaunchWatch& watch, LaunchDisplay& display, LaunchDialUp dialUp);

    void Run();

  private:
    void LaunchProgram();
    void DialEntry();
    bool EntryListed(const std::string& entry);
    // Starts timing, or arms detection, as the settings ask. True when detection was armed
    // already and the window is to go, which the caller does once nothing of its own is up.
    bool StartTiming();

    TickEngine& engine_;
    const GeneralSettings& settings_;
    ProgramLaunch& launch_;
    LaunchWatch& watch_;
    LaunchDisplay& display_;
    LaunchDialUp dialUp_;
};

}  // namespace dialtally
