#pragma once

#include <optional>

namespace dialtally {

enum class DisplaySide { Left, Right };
enum class Lamp { Carrier, Prime };

// Who began or ended the timing of a session.
enum class TimingSource { Command, Carrier, LaunchedProgram };

// Who armed automatic mode's watch for the carrier.
enum class ArmedBy { Command, Startup };

// What the engine found when it read the indicators' inputs.
struct IndicatorReading {
    // Automatic mode's carrier: the modem's line or the dial-up connection.
    bool carrier = false;
    // A dial-up connection exists.
    bool connected = false;
};

// What a tick found besides the counters it moved on.
struct TickReport {
    // The carrier as the tick read it, in automatic mode; nothing in manual mode.
    std::optional<bool> carrier;
    // A warning came on while timing: reached at this tick, not found standing.
    bool warningReached = false;
    // The tick hung up the connection it had made, its carrier having gone: the drop, never
    // a hang-up the user asked for.
    bool connectionDropped = false;
};

enum class SetupChange { Switched, Edited };

// What the engine tells the windows: what has happened to the accounting, never what a
// display is to show. The presenter decides that.
class EngineView {
  public:
    virtual ~EngineView() = default;
    // `newSession` is false when a launched program is seen in the session that the Launch
    // command's own start began.
    virtual void TimingStarted(TimingSource source, bool newSession) = 0;
    virtual void TimingStopped(TimingSource source) = 0;
    virtual void DetectionArmed(ArmedBy by) = 0;
    virtual void DetectionDisarmed() = 0;
    // The counters moved outside the tick: a session's start or end, a reset, a new day.
    virtual void CountersChanged() = 0;
    virtual void CallCountsChanged() = 0;
    // A tick has run: the prime test and the warnings are as it found them, and a timed
    // session's counters have moved on.
    virtual void Ticked(const TickReport& report) = 0;
    // The inputs of the lamps and the Launch button were read again, the prime test with them.
    virtual void IndicatorsRead(const IndicatorReading& reading) = 0;
    // The prime test ran outside the tick.
    virtual void PrimeTimeChecked() = 0;
    // Another setup became the current one, or the current one's values were edited; the
    // indicators' inputs were read for it.
    virtual void SetupChanged(SetupChange change, const IndicatorReading& reading) = 0;
};

}  // namespace dialtally
