#include "log/session_checkpointer.h"

#include "config/setup_sections.h"

namespace dialtally {

SessionCheckpointer::SessionCheckpointer(const SessionAccount& account, const SetupTable& setups,
                                         const ProfileDocument& stored, WallClock& wallClock,
                                         const CheckpointFile& file, Reporter reportFailure)
    : account_(account),
      setups_(setups),
      stored_(stored),
      wallClock_(wallClock),
      file_(file),
      reportFailure_(std::move(reportFailure)) {}

void SessionCheckpointer::SessionRunning() {
    const int index = setups_.CurrentSetup();
    if (setups_.IsPlaceholder(index)) {
        return;
    }
    const int32_t session = account_.LiveSession();
    // Nothing metered yet: the tick that started the session has nothing to keep.
    if (session <= 0) {
        return;
    }
    if (lastWritten_ && session - *lastWritten_ < kIntervalTenths && session >= *lastWritten_) {
        return;
    }
    SessionCheckpoint c = AsItStands();
    const std::string section = SetupSectionName(index);
    c.storedTotal =
        std::string(stored_.RawValue(section, KeyOf(&SetupEntry::TotalTime).name).value_or(""));
    c.storedCalls =
        std::string(stored_.RawValue(section, KeyOf(&SetupEntry::TotalCalls).name).value_or(""));
    lastWritten_ = session;
    running_ = c;
    const WriteResult written = file_.Write(c, unsaved_);
    if (!written.ok && !reported_ && reportFailure_) {
        reported_ = true;
        reportFailure_("The running session cannot be kept safe against a crash:\n\n" +
                       written.error +
                       "\n\nTiming goes on; the session is saved as usual when it ends.");
    }
}

SessionCheckpoint SessionCheckpointer::AsItStands() const {
    const int index = setups_.CurrentSetup();
    const SetupEntry& setup = setups_.Current();
    SessionCheckpoint c;
    c.setup = index;
    c.title = setups_.Title(index);
    c.session = account_.LiveSession();
    c.total = account_.LiveTotal();
    c.today = account_.LiveToday();
    c.prime = account_.LivePrime();
    c.totalCalls = setup.TotalCalls;
    c.callsToday = setup.CallsToday;
    c.todayDay = setup.TodayDOY;
    c.inPrimeTime = setup.PrimeEnable != 0 && account_.InPrimeTime();
    c.at = wallClock_.LocalNow();
    return c;
}

void SessionCheckpointer::SessionEnded(bool totalsSaved) {
    lastWritten_.reset();
    endedKept_ = false;
    if (totalsSaved) {
        // The save wrote the totals of all sessions in memory, the unsaved ones' too.
        running_.reset();
        unsaved_.clear();
        file_.Remove();
        return;
    }
    if (!running_) {
        return;
    }
    // The next start books the session as it ended, not as its last minute began. What the
    // file holds is still what it held while the session ran: the end's totals did not reach
    // it.
    SessionCheckpoint ended = AsItStands();
    ended.storedTotal = running_->storedTotal;
    ended.storedCalls = running_->storedCalls;
    running_.reset();
    // Past the most the file keeps, the session would only push out the ones that later
    // checkpoints count on; its running checkpoint goes all the same, lest the next start log
    // the session a second time.
    endedKept_ = unsaved_.size() < CheckpointFile::kMostEarlier;
    if (endedKept_) {
        unsaved_.push_back(std::move(ended));
    }
    WriteFile();
}

void SessionCheckpointer::RecordLogged() {
    if (!endedKept_) {
        return;
    }
    endedKept_ = false;
    unsaved_.back().logged = true;
    WriteFile();
}

void SessionCheckpointer::KeepUnsaved(std::vector<SessionCheckpoint> sessions, bool changed) {
    unsaved_ = std::move(sessions);
    if (unsaved_.size() > CheckpointFile::kMostEarlier) {
        unsaved_.resize(CheckpointFile::kMostEarlier);
    }
    if (changed) {
        WriteFile();
    }
}

void SessionCheckpointer::WriteFile() const {
    if (running_) {
        file_.Write(*running_, unsaved_);
    } else if (!unsaved_.empty()) {
        file_.Write(unsaved_.back(), {unsaved_.begin(), unsaved_.end() - 1});
    }
}

}  // namespace dialtally
