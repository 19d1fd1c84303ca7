#pragma once

#include "config/general_settings.h"
#include "core/engine_hooks.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "platform/local_wall_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_window_timers.h"
#include "ui/main_dialog.h"

namespace dialtally {

// The application: owns the settings, the setups, the platform services, the engine and the
// main window, and wires them together.
class CTimerApp final : public EngineHost {
  public:
    CTimerApp();
    void Start();

    CMainDlg& MainDialog() { return dialog_; }
    TickEngine& Engine() { return engine_; }
    SetupTable& Setups() { return setups_; }
    GeneralSettings& Settings() { return settings_; }

    void LaunchCommand() override;
    void FinishExit() override;

  private:
    GeneralSettings settings_;
    SetupTable setups_;
    MonotonicClock clock_;
    LocalWallClock wallClock_;
    QtSoundPlayer sounds_;
    CMainDlg dialog_;
    QtWindowTimers timers_;
    NoCarrier carrier_;
    NoCapture capture_;
    NoProcesses processes_;
    NoRecorder recorder_;
    TickEngine engine_;
};

}  // namespace dialtally
