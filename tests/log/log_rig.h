#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_store.h"
#include "config/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "log/session_log_recorder.h"
#include "tests/config/temp_dir.h"
#include "tests/log/log_fakes.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/fake_time.h"

namespace dialtally::testing {

// The engine on fake clocks with the real session log recorder, wired the way the program
// wires them: the recorder is made first and handed the engine that is made after it. The
// program directory is a fresh one; the date settings are M/d/yy and "/".
struct LogRig {
    explicit LogRig(int setupCount = 1) {
        for (int i = 0; i < setupCount; ++i) {
            setups.CreateEntry(i, "Connection " + std::to_string(i + 1));
        }
        setups.AppendPlaceholder();
        time.Set(2026, 12, 22, 10, 0, 0);  // a Tuesday
        profile.Set("Intl", "sDate", "/");
        profile.Set("Intl", "sShortDate", "M/d/yy");
        engine.DayCheck();
        recorder.RemakeLogPath();
    }

    SetupEntry& Setup() { return setups.Current(); }
    std::filesystem::path Dir() const { return dir.path(); }
    std::string Log(const std::string& name) const { return ReadFile(dir.path() / name); }
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(dir.path() / name);
    }

    void Tick(int64_t ms = kTickPeriodMs) {
        time.Advance(ms);
        engine.OnTick(kTickTimerId);
    }
    void RunFor(int64_t seconds) {
        const int64_t total = seconds * 1000;
        int64_t done = 0;
        while (done + kTickPeriodMs <= total) {
            Tick();
            done += kTickPeriodMs;
        }
        time.Advance(total - done);
    }
    // A manual session of `seconds`.
    void Session(int64_t seconds) {
        engine.StartStopCommand();
        RunFor(seconds);
        engine.StartStopCommand();
    }

    TempDir dir;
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
    FakeProfile profile;
    std::vector<std::string> configReports;
    ConfigStore store{dir.path() / "dialtally.INI",
                      [this](const std::string& m) { configReports.push_back(m); }};
    std::vector<std::string> logReports;
    SessionLogRecorder recorder{
        engine, setups,  settings,   store,
        time,   profile, dir.path(), [this](const std::string& m) { logReports.push_back(m); }};
    TickEngine engine{settings, setups,
                      EngineServices{time, time, sounds, timers, view, host, carrier, capture,
                                     processes, recorder}};
};

}  // namespace dialtally::testing
