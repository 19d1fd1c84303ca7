#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_store.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "log/session_log_recorder.h"
#include "tests/support/engine_rig.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/titled_setup.h"

namespace dialtally::testing {

// The engine on fake clocks with the real session log recorder, which reads the session account
// made before it, as in the program. The program directory is a fresh one; the date
// settings are M/d/yy and "/".
struct LogRig : EngineRig {
    explicit LogRig(int setupCount = 1) : EngineRig(EngineParts{nullptr, &recorder}) {
        for (int i = 1; i < setupCount; ++i) {
            setups.AddSetup(testing::TitledSetup("Connection " + std::to_string(i + 1)));
        }
        profile.Set("Intl", "sDate", "/");
        profile.Set("Intl", "sShortDate", "M/d/yy");
        engine.DayCheck();
        recorder.RemakeLogPath();
    }

    std::filesystem::path Dir() const { return dir.path(); }
    std::string Log(const std::string& name) const { return ReadFile(dir.path() / name); }
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(dir.path() / name);
    }
    // A manual session of `seconds`.
    void Session(int64_t seconds) {
        engine.StartStopCommand();
        RunFor(seconds);
        engine.StartStopCommand();
    }

    TempDir dir;
    FakeProfile profile;
    std::vector<std::string> configReports;
    ConfigStore store{dir.path() / "dialtally.INI",
                      [this](const std::string& m) { configReports.push_back(m); }};
    std::vector<std::string> logReports;
    // The engine's recorder: the real one, in place of the rig's counting fake.
    SessionLogRecorder recorder{
        account, setups,  settings,   store,
        time,    profile, dir.path(), [this](const std::string& m) { logReports.push_back(m); },
        traffic};
};

}  // namespace dialtally::testing
