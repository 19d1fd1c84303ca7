#pragma once

#include "core/engine_view.h"
#include "core/general_settings.h"
#include "core/tick_engine.h"
#include "dialup/program_launch.h"

namespace dialtally {

// The Launch button and its menu item: starts the current setup's program or batch list, with
// timing as the settings ask, or hangs up the connection of a dial-up entry.
class LaunchCommand {
  public:
    LaunchCommand(TickEngine& engine, const GeneralSettings& settings, ProgramLaunch& launch,
                  LaunchWatch& watch, EngineView& view);

    void Run();

  private:
    void LaunchProgram();
    void StartTiming();

    TickEngine& engine_;
    const GeneralSettings& settings_;
    ProgramLaunch& launch_;
    LaunchWatch& watch_;
    EngineView& view_;
};

}  // namespace dialtally
