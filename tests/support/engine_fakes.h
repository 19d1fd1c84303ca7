#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/engine_hooks.h"
#include "core/engine_view.h"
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
    bool SetTimer(int id, int periodMs) override {
        if (failSet) {
            return false;
        }
        active[id] = periodMs;
        ++sets;
        return true;
    }
    void KillTimer(int id) override { active.erase(id); }
    std::map<int, int> active;
    int sets = 0;
    bool failSet = false;
};

class RecordingView final : public EngineView {
  public:
    void SetStartStopText(std::string_view text) override { startStopText = text; }
    void EnableStartStop(bool enabled) override { startStopEnabled = enabled; }
    void EnableSetupControls(bool enabled) override { setupControlsEnabled = enabled; }
    void EnableLaunch(bool enabled) override { launchEnabled = enabled; }
    void RefreshDisplay(DisplaySide side) override {
        ++(side == DisplaySide::Left ? leftRefreshes : rightRefreshes);
    }
    void ShowCallCounts() override { ++callCountShows; }
    void SetPrimeLamp(bool on) override { primeLamp = on; }
    void SetCarrierLamp(bool on) override { carrierLamp = on; }
    void UpdateWindowIcon() override { ++iconUpdates; }
    void UpdateIndicators() override { ++indicatorUpdates; }
    void PostMinimize() override { ++minimizes; }
    bool IsIconic() const override { return iconic; }
    bool IconicDisplayActive() const override { return iconicDisplay; }
    std::optional<ResetChoice> AskResetTimers(bool primeEnabled) override {
        resetPrimeBoxEnabled = primeEnabled;
        return resetAnswer;
    }

    std::string startStopText = "Start";
    bool startStopEnabled = true;
    bool setupControlsEnabled = true;
    bool launchEnabled = true;
    int leftRefreshes = 0;
    int rightRefreshes = 0;
    int callCountShows = 0;
    std::optional<bool> primeLamp;
    std::optional<bool> carrierLamp;
    int iconUpdates = 0;
    int indicatorUpdates = 0;
    int minimizes = 0;
    bool iconic = false;
    bool iconicDisplay = false;
    bool resetPrimeBoxEnabled = false;
    std::optional<ResetChoice> resetAnswer;
};

class FakeCarrier final : public CarrierSource {
  public:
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
    void RecordSessionEnd() override {
        ++sessionEnds;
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
    int sessionEnds = 0;
    int resets = 0;
    int setupChanges = 0;
    std::function<void()> onSessionEnd;
    std::function<void()> onReset;
};

class FakeHost final : public EngineHost {
  public:
    void LaunchCommand() override { ++launches; }
    void FinishExit() override { ++exits; }
    int launches = 0;
    int exits = 0;
};

}  // namespace dialtally::testing
