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
    const SetupEntry& setup = setups_.Current();
    const std::string section = SetupSectionName(index);
    SessionCheckpoint c;
    c.setup = index;
    c.title = setups_.Title(index);
    c.storedTotal =
        std::string(stored_.RawValue(section, KeyOf(&SetupEntry::TotalTime).name).value_or(""));
    c.storedCalls =
        std::string(stored_.RawValue(section, KeyOf(&SetupEntry::TotalCalls).name).value_or(""));
    c.session = session;
    c.total = account_.LiveTotal();
    c.today = account_.LiveToday();
    c.prime = account_.LivePrime();
    c.totalCalls = setup.TotalCalls;
    c.callsToday = setup.CallsToday;
    c.todayDay = setup.TodayDOY;
    c.inPrimeTime = setup.PrimeEnable != 0 && account_.InPrimeTime();
    c.at = wallClock_.LocalNow();
    lastWritten_ = session;
    const WriteResult written = file_.Write(c);
    if (!written.ok && !reported_ && reportFailure_) {
        reported_ = true;
        reportFailure_("The running session cannot be kept safe against a crash:\n\n" +
                       written.error +
                       "\n\nTiming goes on; the session is saved as usual when it ends.");
    }
}

void SessionCheckpointer::SessionEnded(bool totalsSaved) {
    lastWritten_.reset();
    if (totalsSaved) {
        file_.Remove();
    }
}

}  // namespace dialtally
