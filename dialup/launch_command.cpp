#include "dialup/launch_command.h"

#include <string>

namespace dialtally {

LaunchCommand::LaunchCommand(TickEngine& engine, const GeneralSettings& settings,
                             ProgramLaunch& launch, LaunchWatch& watch, EngineView& view)
    : engine_(engine), settings_(settings), launch_(launch), watch_(watch), view_(view) {}

void LaunchCommand::Run() {
    if (engine_.Account().Current().LaunchNormPgm != 0) {
        LaunchProgram();
        return;
    }
    if (engine_.HasConnection()) {
        engine_.HangUpConnection();
        view_.ShowConnection(false);
    }
}

void LaunchCommand::LaunchProgram() {
    const SetupEntry& setup = engine_.Account().Current();
    const std::string target = setup.LaunchProgram;
    if (settings_.StartOnLaunch != 0 && settings_.AppLaunch != 0 && setup.LaunchEnable != 0) {
        engine_.ArmLaunchWatch();
        watch_.Arm();
    }
    launch_.LaunchTarget(target);
    StartTiming();
}

void LaunchCommand::StartTiming() {
    // Whatever the launch gave: the program may still come up.
    if (settings_.StartOnLaunch == 0) {
        return;
    }
    if (!engine_.Account().TimerArmed()) {
        engine_.StartStopCommand();
    } else if (settings_.MinOnStart != 0) {
        view_.PostMinimize();
    }
}

}  // namespace dialtally
