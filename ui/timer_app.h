#pragma once

#include <filesystem>

#include "config/config_store.h"
#include "config/general_settings.h"
#include "config/program_paths.h"
#include "config/running_totals.h"
#include "core/engine_hooks.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "platform/local_wall_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_window_timers.h"
#include "ui/main_dialog.h"

namespace dialtally {

// The application: owns the settings, the setups, the configuration file, the platform
// services, the engine and the main window, and wires them together.
class CTimerApp final : public EngineHost {
  public:
    explicit CTimerApp(const std::filesystem::path& executable);
    void Start();

    CMainDlg& MainDialog() { return dialog_; }
    TickEngine& Engine() { return engine_; }
    SetupTable& Setups() { return setups_; }
    GeneralSettings& Settings() { return settings_; }

    void LaunchCommand() override;
    void FinishExit() override;

  private:
    // The full save of settings and setups, once per run.
    void SaveEverything();
    void ReportSaveFailure(const std::string& message);

    GeneralSettings settings_;
    SetupTable setups_;
    ProgramPaths paths_;
    ConfigStore store_;
    std::filesystem::path captureFile_;
    MonotonicClock clock_;
    LocalWallClock wallClock_;
    QtSoundPlayer sounds_;
    CMainDlg dialog_;
    QtWindowTimers timers_;
    NoCarrier carrier_;
    NoCapture capture_;
    NoProcesses processes_;
    RunningTotalsRecorder recorder_;
    TickEngine engine_;
};

}  // namespace dialtally
