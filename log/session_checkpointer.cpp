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
    last_ = c;
    const WriteResult written = file_.Write(c);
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
    if (totalsSaved) {
        last_.reset();
        file_.Remove();
        return;
    }
    if (!last_) {
        return;
    }
    // The next start books the session as it ended, not as its last minute began. What the
    // file holds is still what it held while the session ran: the end's totals did not reach
    // it.
    SessionCheckpoint ended = AsItStands();
    ended.storedTotal = last_->storedTotal;
    ended.storedCalls = last_->storedCalls;
    last_ = ended;
    file_.Write(ended);
}

void SessionCheckpointer::RecordLogged() {
    if (!last_) {
        return;
    }
    last_->logged = true;
    file_.Write(*last_);
    last_.reset();
}

}  // namespace dialtally
