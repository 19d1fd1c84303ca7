#pragma once

#include <cstdint>

namespace dialtally {

// The modem line or the dial-up connection that automatic timing follows.
class CarrierSource {
  public:
    virtual ~CarrierSource() = default;
    virtual bool CarrierPresent(int portIndex) = 0;
    virtual bool HasConnection() const = 0;
    virtual void HangUpConnection() = 0;
    // While the connect dialog dials or waits to redial, a lost carrier does not end the program.
    virtual bool ConnectDialogActive() const = 0;
};

class ClipboardCapture {
  public:
    virtual ~ClipboardCapture() = default;
    virtual void CaptureClipboard() = 0;
};

class ProcessProbe {
  public:
    virtual ~ProcessProbe() = default;
    virtual bool ProcessExists(int64_t pid) = 0;
};

// Where finished sessions and resets are written down: the running totals and the log.
class SessionRecorder {
  public:
    virtual ~SessionRecorder() = default;
    // On every tick of a timed session: a place to keep it safe against a crash.
    virtual void SessionRunning() = 0;
    virtual void RecordSessionEnd() = 0;
    virtual void RecordReset() = 0;
    // The current setup changed, so a per-setup log file name may change too.
    virtual void SetupChanged() = 0;
};

// What the command line asked of the start: a setup by its number, and that setup's launch.
struct StartRequest {
    bool namedSetup = false;
    bool launch = false;
};

// What the engine needs from the application around it.
class EngineHost {
  public:
    virtual ~EngineHost() = default;
    // After the session has been ended: the summary if asked for, then close the program.
    virtual void FinishExit() = 0;
};

}  // namespace dialtally
