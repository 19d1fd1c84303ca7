#pragma once

#include <cstdint>
#include <string>

#include "core/engine_hooks.h"
#include "core/engine_view.h"
#include "core/general_settings.h"
#include "core/reset_choice.h"
#include "core/session_account.h"
#include "core/settings_model.h"
#include "core/setup_table.h"
#include "platform/milli_clock.h"
#include "platform/sound_player.h"
#include "platform/wall_clock.h"
#include "platform/window_timers.h"

namespace dialtally {

inline constexpr int kTickTimerId = 1029;
inline constexpr int kTickPeriodMs = 980;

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
    const StartRequest& start;
};

// The time accounting of the current setup: the tick, folding elapsed time into the counters,
// starting and stopping, prime time, the day check with its resets, and the warnings. It alone
// changes the session account; the operations whose names say so sample the clock or fold.
class TickEngine final : public TimerListener {
  public:
    TickEngine(SettingsModel& settings, SetupTable& setups, SessionAccount& account,
               EngineServices services);

    const SessionAccount& Account() const { return account_; }

    // Starts the tick; false (and the program ends) when it cannot run.
    bool StartTimers();
    void OnTimer(int /*id*/) override { OnTick(); }
    void OnTick();

    // Commands.
    void StartStopCommand();
    // A setup named on the command line in automatic mode is watched for its carrier at once.
    void ArmForCommandLineSetup();
    // Automatic mode arms itself as the program starts; the view hears that it was not the
    // command, so the window stays.
    void ArmAtStartup() { Arm(ArmedBy::Startup); }
    // Ends a running session without round-up or sound, then lets the host close.
    void ExitProgram();
    void SetupChanged(int index);
    // The current setup's values were edited, its session time is now `sessionTime`.
    void SetupEdited(int32_t sessionTime);
    void ResetTimers(const ResetChoice& choice);
    void HangUpConnection();
    // A launched program's process: the tick starts timing once it sees it, and stops when
    // it has gone.
    // The next launched program is to be watched; until it is known, nothing is looked for.
    void ArmLaunchWatch();
    void WatchLaunchedProcess(int64_t pid);
    // The watched process `pid` has ended, now: the timing it carries, or that its launch
    // began before any tick saw it, stops and is booked to this moment, and the watch looks
    // for nothing more. Any other process's end is not the watch's.
    void LaunchedProcessEnded(int64_t pid);
    // Reads what the lamps and the Launch button show (the carrier, the connection, prime
    // time) and tells the view.
    void ReadIndicators();
    // The day check and the prime test, for the prime lamp.
    void CheckPrimeTime();

    // The accounting steps; they may fold.
    void Fold();
    void RoundUpSession();
    // Prime time: inside the setup's window the unfolded interval is booked as prime, and
    // what came before the window's start is folded as non-prime first.
    bool AccruePrimeTime();
    // Sets the warning state and may play the warning sound; the prime test inside may fold.
    // The tick runs it once, and so do the changes of the counters outside the tick (a stop,
    // a reset, an edit) and the window's opening; the displays only read the state it leaves.
    bool CheckWarnings();
    void DayCheck();

    // Reads the carrier line or the connection now.
    bool CarrierNow();
    bool HasConnection() const;

  private:
    SetupEntry& Current() { return setups_.Current(); }
    void ManualStart();
    void ManualStop();
    void Arm(ArmedBy by);
    void Disarm();
    void CarrierStart();
    void CarrierStop();
    void LaunchStart();
    void LaunchStop();
    void AutomaticStartStop(bool carrier);
    // The carrier and the connection as they are now; prime time's test runs with them.
    IndicatorReading IndicatorInputs();
    // The day check and, with prime time on, the prime test.
    void PrimeTest();
    // The clock at this tick; a wrap of the counter since the last fold is booked at once.
    void SampleTick();
    void WatchLaunch();

    void MarkStart();
    bool RestartTickTimer();
    void ResetSessionAtStart(int32_t value);
    void CountCall();
    void TakeElapsedOffNextWarning();
    void FinishStop();
    void ReportRoundedSession();
    void SampleClock();
    void PlayIf(int32_t enabled, const std::string& file);
    bool ShouldExitOnCarrierDrop() const;

    SettingsModel& model_;
    const GeneralSettings& settings_;
    SetupTable& setups_;
    SessionAccount& account_;
    EngineServices services_;
};

}  // namespace dialtally
