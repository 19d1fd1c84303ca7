#pragma once

#include "config/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/fake_time.h"

namespace dialtally::testing {

// An engine on fake clocks and recording fakes, with one setup and the placeholder, as a
// first start leaves it.
struct EngineRig {
    EngineRig() {
        setups.CreateEntry(0, std::string(SetupTable::kFirstSetupTitle));
        setups.AppendPlaceholder();
        time.Set(2026, 12, 22, 10, 0, 0);
    }

    SetupEntry& Setup() { return setups.Current(); }
    SessionState& State() { return engine.State(); }

    // One firing of the tick timer, a period after the last.
    void Tick(int64_t ms = kTickPeriodMs) {
        time.Advance(ms);
        engine.OnTick(kTickTimerId);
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

    GeneralSettings settings;
    SetupTable setups;
    FakeTime time;
    RecordingSounds sounds;
    FakeTimers timers;
    RecordingView view;
    FakeHost host;
    FakeCarrier carrier;
    CountingCapture capture;
    FakeProcesses processes;
    CountingRecorder recorder;
    TickEngine engine{settings, setups,
                      EngineServices{time, time, sounds, timers, view, host, carrier, capture,
                                     processes, recorder}};
};

}  // namespace dialtally::testing
