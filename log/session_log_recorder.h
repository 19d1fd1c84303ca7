#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "config/config_store.h"
#include "config/running_totals.h"
#include "config/session_checkpoint.h"
#include "core/engine_hooks.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "log/log_record.h"
#include "log/session_checkpointer.h"
#include "log/session_recovery.h"
#include "log/session_traffic.h"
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
//
// A session record whose session's traffic was read gets a line in the traffic file beside
// its log (log/traffic_file.h), written after the record. That line is the traffic's only
// place: when it cannot be written it is lost without a word, the record being safe.
class SessionLogRecorder final : public SessionRecorder {
  public:
    using Reporter = std::function<void(const std::string& message)>;

    // `account` is read for the live values it holds at each record; `logDirectory` is the
    // program directory.
    SessionLogRecorder(const SessionAccount& account, const SetupTable& setups,
                       const GeneralSettings& settings, ConfigStore& store, WallClock& wallClock,
                       DesktopProfile& profile, const std::filesystem::path& logDirectory,
                       Reporter reportFailure, SessionTraffic& traffic);

    // A checkpoint of the session at its start and after each further minute; its traffic
    // read.
    void SessionRunning() override;
    // Running totals, then a session record when LogFile is on and the session is not 0, and
    // with it the session's traffic.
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

    const CheckpointFile& Checkpoint() const { return checkpointFile_; }
    // A session that a crash interrupted, booked at start-up: its log record and its setup's
    // running totals, as its stop would have written them, each once however often a start
    // is cut short in between. Its traffic is not known, having no last reading: it gets no
    // traffic line.
    void RecordRecoveredSession(const RecoveredSession& session);

    // The name a record carries: the section's Title as last written to the configuration
    // file, at most 63 characters, or the setup list's text when that is empty.
    std::string SetupName(int index) const;

  private:
    // The values of the record when it was written.
    std::optional<LogRecordValues> WriteLogRecord(RecordKind kind, const std::string& setupName);
    std::string RecordText(const LogRecordValues& values) const;
    bool AppendRecord(const std::filesystem::path& file, const std::string& record);
    void ReportOnce(const std::string& error);

    const SessionAccount& account_;
    const SetupTable& setups_;
    const GeneralSettings& settings_;
    ConfigStore& store_;
    WallClock& wallClock_;
    DesktopProfile& profile_;
    std::filesystem::path logDirectory_;
    Reporter reportFailure_;
    SessionTraffic& traffic_;
    RunningTotalsRecorder totals_;
    CheckpointFile checkpointFile_;
    SessionCheckpointer checkpointer_;
    std::filesystem::path logPath_;
    // Whether the running totals of the record being written reached the file; nothing for
    // a reset record, which follows no save.
    std::optional<bool> totalsSaved_;
    bool reported_ = false;
};

}  // namespace dialtally
