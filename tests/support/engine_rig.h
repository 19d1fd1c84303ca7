#pragma once

#include "core/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "log/session_traffic.h"
#include "log/sysfs_interface_counters.h"
#include "presenter/display_presenter.h"
#include "tests/support/arranged_settings.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/fake_time.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/recording_surface.h"
#include "tests/support/temp_dir.h"

namespace dialtally::testing {

// What a rig may plug in instead of its recording fakes: a real carrier source, recorder,
// window or process watch. They may be members of a derived rig, made after the engine that
// keeps a reference to them.
struct EngineParts {
    CarrierSource* carrier = nullptr;
    SessionRecorder* recorder = nullptr;
    EngineView* view = nullptr;
    ProcessProbe* processes = nullptr;
};

// An engine on fake clocks and recording fakes, with one setup and the placeholder, as a
// first start leaves it. Its view is the presenter, drawing on recording windows and
// following the settings' changes.
struct EngineRig {
    explicit EngineRig(EngineParts parts = {})
        : engine(model, setups, account,
                 EngineServices{time, time, sounds, timers,
                                parts.view != nullptr ? *parts.view : presenter, host,
                                parts.carrier != nullptr ? *parts.carrier : carrier, capture,
                                parts.processes != nullptr ? *parts.processes : processes,
                                parts.recorder != nullptr ? *parts.recorder : recorder, start}) {
        if (parts.view == nullptr) {
            model.Follow(presenter);
        }
        setups.CreateEntry(0, std::string(SetupTable::kFirstSetupTitle));
        setups.AppendPlaceholder();
        time.Set(2026, 12, 22, 10, 0, 0);  // a Tuesday
    }

    SetupEntry& Setup() { return setups.Current(); }
    const SessionAccount& State() const { return account; }

    // The session at `tenths`, the way the Reset Timers command sets it.
    // The day check runs first, so that a new day does not end that session at once.
    void SetSession(int32_t tenths) {
        engine.DayCheck();
        const int32_t keep = Setup().SessReset;
        Setup().SessReset = tenths;
        engine.ResetTimers(ResetChoice{.session = true});
        Setup().SessReset = keep;
    }
    // One firing of the tick timer, a period after the last.
    void Tick(int64_t ms = kTickPeriodMs) {
        time.Advance(ms);
        engine.OnTick();
    }
    // Ticks for about `seconds` of wall time, then moves to exactly that moment.
    void RunFor(int64_t seconds) {
        const int64_t total = seconds * 1000;
        int64_t done = 0;
        while (done + kTickPeriodMs <= total) {
            Tick();
            done += kTickPeriodMs;
        }
        time.Advance(total - done);
    }

    ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    SetupTable setups;
    SessionAccount account{setups};
    FakeTime time;
    RecordingSounds sounds;
    FakeTimers timers;
    RecordingSurface surface;
    RecordingFloat floating;
    RecordingTray tray;
    // The session's traffic, read from interfaces a test makes under `net` (none at first),
    // on the interface `connectionInterface` names.
    TempDir net;
    SysfsInterfaceCounters interfaceCounters{net.path()};
    std::string connectionInterface;
    SessionTraffic traffic{interfaceCounters, [this] { return connectionInterface; }};
    RecordingNotifier notifier;
    DesktopNotices notices{notifier, model};
    DisplayPresenter presenter{account,  settings, setups,  traffic, surface,
                               floating, tray,     notices, false};
    FakeHost host;
    FakeCarrier carrier;
    CountingCapture capture;
    FakeProcesses processes;
    CountingRecorder recorder;
    StartRequest start;
    TickEngine engine;
};

}  // namespace dialtally::testing
