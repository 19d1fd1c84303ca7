/*
 * Stands in for what the engine reaches outside itself: sounds, timers, the carrier, processes,
 * the clipboard, the session recorder and the host. A test sets the public fields that decide the
 * answers, lets the engine call in, and then reads the counts and records. Nothing here happens by
 * itself: a timer goes off only when the test calls Fire(), and a connection ends only through a
 * hang-up or the test.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/engine_hooks.h"
#include "platform/sound_player.h"
#include "platform/window_timers.h"

namespace dialtally::testing {

class RecordingSounds final : public SoundPlayer {
  public:
    void PlayFile(const std::string& path) override { played.push_back(path); }
    void PlayPageSound() override { ++pageClicks; }
    void Stop() override { ++stops; }
    std::vector<std::string> played;
    int pageClicks = 0;
    int stops = 0;
};

class FakeTimers final : public WindowTimers {
  public:
    bool SetTimer(int id, int periodMs, TimerListener& listener) override {
        // A failure returns before anything is recorded, so a timer already running under this id
        // stays as it was.
        if (failSet) {
            return false;
        }
        active[id] = periodMs;
        listeners[id] = &listener;
        ++sets;
        return true;
    }
    void KillTimer(int id) override { active.erase(id); }
    // The timer's period has passed, as the event loop would report it.
    void Fire(int id) {
        // KillTimer() leaves the listener pointer in its map, so the check on `active` keeps a
        // stopped timer from reaching a listener that may be gone.
        if (active.count(id) != 0) {
            listeners[id]->OnTimer(id);
        }
    }
    std::map<int, int> active;
    std::map<int, TimerListener*> listeners;
    int sets = 0;
    bool failSet = false;
};

class FakeCarrier final : public CarrierSource {
  public:
    bool ConnectDialogActive() const override { return dialling; }
    bool CarrierPresent(int portIndex) override {
        askedPort = portIndex;
        return carrier;
    }
    bool HasConnection() const override { return connection; }
    void HangUpConnection() override {
        ++hangUps;
        connection = false;
    }
    bool carrier = false;
    bool connection = false;
    bool dialling = false;
    int hangUps = 0;
    int askedPort = -1;
};

class FakeProcesses final : public ProcessProbe {
  public:
    bool ProcessExists(int64_t pid) override { return running.count(pid) != 0; }
    std::set<int64_t> running;
};

class CountingCapture final : public ClipboardCapture {
  public:
    void CaptureClipboard() override { ++captures; }
    int captures = 0;
};

class CountingRecorder final : public SessionRecorder {
  public:
    void SessionRunning() override { ++runningTicks; }
    void RecordSessionEnd() override {
        ++sessionEnds;
        // Calling an empty std::function throws, so the hook is optional; it runs after the count
        // went up.
        if (onSessionEnd) {
            onSessionEnd();
        }
    }
    void RecordReset() override {
        ++resets;
        if (onReset) {
            onReset();
        }
    }
    void SetupChanged() override { ++setupChanges; }
    int runningTicks = 0;
    int sessionEnds = 0;
    int resets = 0;
    int setupChanges = 0;
    std::function<void()> onSessionEnd;
    std::function<void()> onReset;
};

class FakeHost final : public EngineHost {
  public:
    void FinishExit() override { ++exits; }
    int exits = 0;
};

}  // namespace dialtally::testing
