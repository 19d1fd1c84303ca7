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
    virtual void RecordSessionEnd() = 0;
    virtual void RecordReset() = 0;
    // The current setup changed, so a per-setup log file name may change too.
    virtual void SetupChanged() = 0;
};

// What the engine needs from the application around it.
class EngineHost {
  public:
    virtual ~EngineHost() = default;
    virtual void LaunchCommand() = 0;
    // After the session has been ended: the summary if asked for, then close the program.
    virtual void FinishExit() = 0;
};

// Stand-ins for the parts that are not there yet: no carrier, nothing captured, no process,
// nothing recorded.
class NoCarrier final : public CarrierSource {
  public:
    bool CarrierPresent(int) override { return false; }
    bool HasConnection() const override { return false; }
    void HangUpConnection() override {}
};

class NoCapture final : public ClipboardCapture {
  public:
    void CaptureClipboard() override {}
};

class NoProcesses final : public ProcessProbe {
  public:
    bool ProcessExists(int64_t) override { return false; }
};

class NoRecorder final : public SessionRecorder {
  public:
    void RecordSessionEnd() override {}
    void RecordReset() override {}
    void SetupChanged() override {}
};

}  // namespace dialtally
