#pragma once

#include <cstdint>

#include "core/counter.h"
#include "core/engine_hooks.h"
#include "core/engine_view.h"
#include "core/general_settings.h"
#include "core/session_state.h"
#include "core/setup_table.h"
#include "platform/milli_clock.h"
#include "platform/sound_player.h"
#include "platform/wall_clock.h"
#include "platform/window_timers.h"

namespace dialtally {

inline constexpr int kTickTimerId = 1029;
inline constexpr int kTickPeriodMs = 980;
inline constexpr int kStartupTimerId = 1031;
inline constexpr int kStartupDelayMs = 300;

// Everything the engine talks to, handed in by the application.
struct EngineServices {
    MilliClock& clock;
    WallClock& wallClock;
    SoundPlayer& sounds;
    WindowTimers& timers;
    EngineView& view;
    EngineHost& host;
    CarrierSource& carrier;
    ClipboardCapture& capture;
    ProcessProbe& processes;
    SessionRecorder& recorder;
};

// The time accounting of the current setup: the tick, folding elapsed time into the counters,
// starting and stopping, prime time, the day check with its resets, and the warnings.
class TickEngine {
  public:
    TickEngine(GeneralSettings& settings, SetupTable& setups, EngineServices services);

    SessionState& State() { return state_; }
    const SessionState& State() const { return state_; }
    SetupEntry& Current() { return setups_.Current(); }

    void OnTick(int timerId);
    void Fold();
    void RoundUpSession();
    void StartStopCommand();
    void OnStartupTimer();
    // Ends a running session without round-up or sound, then lets the host close.
    void ExitProgram();
    void SetupChanged(int index);

    bool IsPrimeTime();
    void UpdatePrimeLamp();
    void DayCheck();
    void ResetTimersCommand();
    bool CheckWarnings();
    // The carrier now, for the lamp; and whether a dial-up connection is known.
    bool CarrierNow();
    bool HasConnection() const;
    void HangUpConnection();
    // Start/Stop reads "Stop" while timing or armed, otherwise "Start" or, automatic, "Auto".
    void ShowStartStopState();
    // The icon kind the window should show: 0 plain, 1 prime off, 2 prime on, 3 warning.
    int WantedIconKind();

    // Elapsed tenths of the unfolded interval.
    uint32_t Elapsed() const;
    int32_t LiveTotal() const;
    int32_t LiveToday() const;
    int32_t LiveSession() const;
    int32_t LivePrime();
    int32_t Live(Counter counter);

  private:
    void ManualStart();
    void ManualStop();
    void Arm(bool mayMinimize);
    void Disarm();
    void CarrierStart();
    void CarrierStop();
    void LaunchStart();
    void LaunchStop();
    void AutomaticStartStop(bool carrier);
    void Accrue();
    void WatchLaunch();

    void MarkStart();
    bool RestartTickTimer();
    void ResetSessionAtStart(int32_t value);
    void CountCall();
    void TakeElapsedOffNextWarning();
    void FinishStop();
    void RefreshBoth();
    void RefreshBothIfRounding();
    void SampleClock();
    void PlayIf(int32_t enabled, const std::string& file);
    bool ShouldExitOnCarrierDrop() const;

    GeneralSettings& settings_;
    SetupTable& setups_;
    EngineServices services_;
    SessionState state_;
};

}  // namespace dialtally
