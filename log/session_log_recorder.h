#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "config/config_store.h"
#include "config/running_totals.h"
#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "log/log_record.h"
#include "platform/desktop_profile.h"
#include "platform/wall_clock.h"

namespace dialtally {

inline constexpr int kLogNameLimit = 63;

// The end of every session and every reset, written down: the running totals of the current
// setup go to its section (whether logging is on or not), then a record to the session log in
// the style and with the items of the general settings. Holds LogPath, the current log file.
//
// A log file that cannot be written loses only that record; the first time in a run the
// reporter is told why.
class SessionLogRecorder final : public SessionRecorder {
  public:
    using Reporter = std::function<void(const std::string& message)>;

    // The engine, the setups and the store are only kept here, not used, until the first
    // call, so the recorder can be made before the engine it serves. `logDirectory` is the
    // program directory.
    SessionLogRecorder(TickEngine& engine, const SetupTable& setups,
                       const GeneralSettings& settings, ConfigStore& store, WallClock& wallClock,
                       DesktopProfile& profile, const std::filesystem::path& logDirectory,
                       Reporter reportFailure);

    // Running totals, then a session record when LogFile is on and the session is not 0.
    void RecordSessionEnd() override;
    // A reset record with the counters as they stand, before they take their reset values.
    void RecordReset() override;
    // The current setup changed: LogPath is made again.
    void SetupChanged() override;

    // The log file of a log mode for the current setup and, in mode 1, the prime state now.
    std::filesystem::path MakeLogFileName(int32_t logMode);
    // LogPath = MakeLogFileName(LogMode): at start-up after the configuration is read, after
    // the Configure and Edit sheets close with OK, and by Edit from the menu.
    void RemakeLogPath();
    const std::filesystem::path& LogPath() const { return logPath_; }

    // The name a record carries: the section's Title as last written to the configuration
    // file, at most 63 characters, or the setup list's text when that is empty.
    std::string SetupName(int index) const;

  private:
    void WriteLogRecord(RecordKind kind, const std::string& setupName);
    void ReportOnce(const std::string& error);

    TickEngine& engine_;
    const SetupTable& setups_;
    const GeneralSettings& settings_;
    ConfigStore& store_;
    WallClock& wallClock_;
    DesktopProfile& profile_;
    std::filesystem::path logDirectory_;
    Reporter reportFailure_;
    RunningTotalsRecorder totals_;
    std::filesystem::path logPath_;
    bool reported_ = false;
};

}  // namespace dialtally
