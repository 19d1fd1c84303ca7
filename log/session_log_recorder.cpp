#include "log/session_log_recorder.h"

#include "config/setup_sections.h"
#include "log/append_file.h"
#include "log/log_date.h"
#include "log/log_file_name.h"
#include "log/traffic_file.h"

namespace dialtally {

namespace {

// Later changes of the working directory must not move the log.
std::filesystem::path Absolute(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(dir, error);
    return error ? dir : absolute;
}

}  // namespace

SessionLogRecorder::SessionLogRecorder(const SessionAccount& account, const SetupTable& setups,
                                       const GeneralSettings& settings, ConfigStore& store,
                                       WallClock& wallClock, DesktopProfile& profile,
                                       const std::filesystem::path& logDirectory,
                                       Reporter reportFailure, SessionTraffic& traffic)
    : account_(account),
      setups_(setups),
      settings_(settings),
      store_(store),
      wallClock_(wallClock),
      profile_(profile),
      logDirectory_(Absolute(logDirectory)),
      reportFailure_(std::move(reportFailure)),
      traffic_(traffic),
      totals_(store, setups),
      checkpointFile_(store.File()),
      checkpointer_(account, setups, store.Document(), wallClock, checkpointFile_, reportFailure_),
      logPath_(logDirectory_ / LogFileName(0, false, 0)) {}

void SessionLogRecorder::SessionRunning() {
    traffic_.Sample();
    checkpointer_.SessionRunning();
}

void SessionLogRecorder::RecordSessionEnd() {
    const std::optional<InterfaceBytes> moved = traffic_.Finish();
    totalsSaved_ = totals_.Write(setups_.CurrentSetup());
    checkpointer_.SessionEnded(*totalsSaved_);
    if (settings_.LogFile == 0 || account_.LiveSession() == 0) {
        return;
    }
    if (settings_.LogFilesCode() == LogFiles::PrimeTimeFiles) {
        logPath_ = MakeLogFileName(StoredNumber(LogFiles::PrimeTimeFiles));
    }
    const std::optional<LogRecordValues> written =
        WriteLogRecord(RecordKind::Session, SetupName(setups_.CurrentSetup()));
    if (written && !*totalsSaved_) {
        checkpointer_.RecordLogged();
    }
    if (written && moved) {
        AppendTrafficLine(TrafficFileOf(logPath_), {written->now, written->setupName, *moved});
    }
}

void SessionLogRecorder::RecordReset() {
    totalsSaved_.reset();
    if (settings_.LogFilesCode() == LogFiles::PrimeTimeFiles) {
        logPath_ = MakeLogFileName(StoredNumber(LogFiles::PrimeTimeFiles));
    }
    WriteLogRecord(RecordKind::Reset, SetupName(setups_.CurrentSetup()));
}

void SessionLogRecorder::SetupChanged() {
    RemakeLogPath();
}

std::filesystem::path SessionLogRecorder::MakeLogFileName(int32_t logMode) {
    const bool prime = logMode == 1 && account_.InPrimeTime();
    return logDirectory_ / LogFileName(logMode, prime, setups_.CurrentSetup());
}

void SessionLogRecorder::RemakeLogPath() {
    logPath_ = MakeLogFileName(settings_.LogMode);
}

std::string SessionLogRecorder::SetupName(int index) const {
    std::string title = store_.Document().ReadText(
        SetupSectionName(index), KeyOf(&SetupEntry::Title).name, "", kLogNameLimit);
    if (title.empty()) {
        return setups_.Title(index);
    }
    return title;
}

std::optional<LogRecordValues> SessionLogRecorder::WriteLogRecord(RecordKind kind,
                                                                  const std::string& setupName) {
    if (settings_.LogFile == 0) {
        return std::nullopt;
    }
    const SetupEntry& setup = setups_.Current();
    LogRecordValues values;
    values.kind = kind;
    values.now = wallClock_.LocalNow();
    values.setupName = setupName;
    values.session = account_.LiveSession();
    values.total = account_.LiveTotal();
    values.prime = account_.LivePrime();
    values.today = account_.LiveToday();
    values.calls = setup.TotalCalls;
    values.primeEnabled = setup.PrimeEnable != 0;
    if (!AppendRecord(logPath_, RecordText(values))) {
        return std::nullopt;
    }
    return values;
}

std::string SessionLogRecorder::RecordText(const LogRecordValues& values) const {
    const DateStyle date = MakeDateStyle(profile_.ProfileString("Intl", "sDate"),
                                         profile_.ProfileString("Intl", "sShortDate"));
    return FormatLogRecord(settings_.LogRecFmt, settings_.LogOpt, date, values);
}

bool SessionLogRecorder::AppendRecord(const std::filesystem::path& file,
                                      const std::string& record) {
    // The log is what a bill is checked against: each record is on the disk before we go on.
    const AppendResult result = AppendToFile(file, record, true);
    if (!result.ok) {
        ReportOnce(result.error);
    }
    return result.ok;
}

void SessionLogRecorder::RecordRecoveredSession(const RecoveredSession& session) {
    // The record goes first: once the totals are saved, the checkpoint no longer applies and
    // nothing would bring a lost record back. A start that is cut short after the record
    // leaves it at the log's end, where the next one finds it.
    totalsSaved_.reset();
    bool logged = session.checkpoint.logged;
    if (!logged && settings_.LogFile != 0 && session.record.session != 0) {
        const std::filesystem::path file =
            logDirectory_ / LogFileName(settings_.LogMode, session.inPrimeTime, session.setup);
        const std::string record = RecordText(session.record);
        logged = FileEndsWith(file, record) || AppendRecord(file, record);
    }
    totalsSaved_ = totals_.Write(session.setup);
    if (*totalsSaved_) {
        checkpointFile_.Remove();
        return;
    }
    // Booked again at the next start, this time without its record.
    if (logged && !session.checkpoint.logged) {
        SessionCheckpoint marked = session.checkpoint;
        marked.logged = true;
        checkpointFile_.Write(marked);
    }
}

void SessionLogRecorder::ReportOnce(const std::string& error) {
    if (reported_ || !reportFailure_) {
        return;
    }
    reported_ = true;
    std::string totals;
    if (totalsSaved_) {
        totals = *totalsSaved_ ? "The session's running totals were saved. "
                               : "The session's running totals could not be saved either. ";
    }
    reportFailure_("The session log could not be written, so this record is missing from it:\n\n" +
                   error + "\n\n" + totals +
                   "This is said once per run; later records that cannot be written are "
                   "dropped too.");
}

}  // namespace dialtally
