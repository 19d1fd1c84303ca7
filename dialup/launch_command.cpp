#include "dialup/launch_command.h"

#include <algorithm>
#include <string>

#include "dialup/entry_enumeration.h"

namespace dialtally {

LaunchCommand::LaunchCommand(TickEngine& engine, const GeneralSettings& settings,
                             ProgramLaunch& launch, LaunchWatch& watch, LaunchDisplay& display,
                             LaunchDialUp dialUp)
    : engine_(engine),
      settings_(settings),
      launch_(launch),
      watch_(watch),
      display_(display),
      dialUp_(std::move(dialUp)) {}

void LaunchCommand::Run() {
    if (engine_.Account().Current().LaunchNormPgm != 0) {
        LaunchProgram();
        return;
    }
    if (engine_.HasConnection()) {
        engine_.HangUpConnection();
        display_.ShowConnection(false);
        return;
    }
    DialEntry();
}

void LaunchCommand::LaunchProgram() {
    const SetupEntry& setup = engine_.Account().Current();
    const std::string target = setup.LaunchProgram;
    if (settings_.StartOnLaunch != 0 && settings_.AppLaunch != 0 && setup.LaunchEnable != 0) {
        engine_.ArmLaunchWatch();
        watch_.Arm();
    }
    launch_.LaunchTarget(target);
    if (StartTiming()) {
        display_.MinimizeAfterStart();
    }
}

void LaunchCommand::DialEntry() {
    const std::string entry = engine_.Account().Current().LaunchProgram;
    if (!EntryListed(entry)) {
        dialUp_.boxes.Show("NO CONNECTION", "Could Not Locate Dialup Connection",
                           BoxIcon::Exclamation);
        return;
    }
    // Timing starts as the connection comes up; the window goes once the dialog has.
    bool minimize = false;
    const ConnectOutcome outcome =
        dialUp_.connectDialog.OpenConnectDialog(entry, engine_.Account().Current().AutoDial,
                                                [this, &minimize] { minimize = StartTiming(); });
    // The dialog is modal: the current setup is still the one it dialled for.
    dialUp_.setups.SetAutoDial(dialUp_.setups.CurrentSetup(), outcome.autoDial);
    if (!outcome.connected) {
        return;
    }
    if (minimize) {
        display_.MinimizeAfterStart();
    }
    if (const std::string batch = engine_.Account().Current().BatchFile; !batch.empty()) {
        launch_.ShowLaunchError(launch_.RunBatchFile(batch));
    }
    if (engine_.HasConnection()) {
        display_.ShowDialled();
    }
}

bool LaunchCommand::EntryListed(const std::string& entry) {
    const RasResult<std::vector<std::string>> names =
        EnumerateEntries(dialUp_.entries, dialUp_.boxes);
    // Entry names are matched exactly: "work" is not "Work".
    return names.ok() &&
           std::find(names.value.begin(), names.value.end(), entry) != names.value.end();
}

bool LaunchCommand::StartTiming() {
    // Whatever the launch gave: the program may still come up.
    if (settings_.StartOnLaunch == 0) {
        return false;
    }
    if (!engine_.Account().TimerArmed()) {
        engine_.StartStopCommand();
        return false;
    }
    return settings_.MinOnStart != 0;
}

}  // namespace dialtally
