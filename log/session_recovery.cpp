#include "log/session_recovery.h"

#include "config/setup_sections.h"
#include "core/counter.h"
#include "core/wrapping.h"

namespace dialtally {

namespace {

bool StillApplies(const SessionCheckpoint& c, const SetupTable& setups,
                  const ProfileDocument& stored) {
    if (c.setup < 0 || c.setup >= setups.RealCount() || setups.Title(c.setup) != c.title) {
        return false;
    }
    const std::string section = SetupSectionName(c.setup);
    return stored.RawValue(section, KeyOf(&SetupEntry::TotalTime).name).value_or("") ==
               c.storedTotal &&
           stored.RawValue(section, KeyOf(&SetupEntry::TotalCalls).name).value_or("") ==
               c.storedCalls;
}

// What the setup's rounding unit adds to the session, in tenths.
int64_t RoundingExtra(int32_t session, int16_t unitSeconds) {
    if (unitSeconds <= 0 || session <= 0) {
        return 0;
    }
    const int64_t unit = static_cast<int64_t>(unitSeconds) * 10;
    const int64_t remainder = session % unit;
    return remainder == 0 ? 0 : unit - remainder;
}

}  // namespace

Recovery BookInterruptedSession(const SessionCheckpoint& c, const CheckpointMoments& moments,
                                SetupTable& setups, const ProfileDocument& stored) {
    if (!StillApplies(c, setups, stored)) {
        return {};
    }
    SetupEntry& setup = setups.Entry(c.setup);
    if (std::optional<std::string> why = WhyUntrusted(c, moments, setup, stored)) {
        return {.booked = std::nullopt, .refused = std::move(why)};
    }
    const int64_t extra = RoundingExtra(c.session, setup.RoundupSec);
    setup.TotalTime = SaturatingAdd(c.total, extra);
    setup.TodayTime = SaturatingAdd(c.today, extra);
    setup.PrimeData = SaturatingAdd(c.prime, c.inPrimeTime ? extra : 0);
    setup.TotalCalls = static_cast<int16_t>(c.totalCalls);
    setup.CallsToday = static_cast<int16_t>(c.callsToday);
    setup.TodayDOY = c.todayDay;

    RecoveredSession recovered;
    recovered.checkpoint = c;
    recovered.setup = c.setup;
    recovered.inPrimeTime = c.inPrimeTime;
    LogRecordValues& r = recovered.record;
    r.kind = RecordKind::Session;
    r.now = c.at;
    r.setupName = c.title;
    r.session = SaturatingAdd(c.session, extra);
    r.total = setup.TotalTime;
    r.prime = setup.PrimeData;
    r.today = setup.TodayTime;
    r.calls = setup.TotalCalls;
    r.primeEnabled = setup.PrimeEnable != 0;
    recovered.message = "The session of \"" + c.title + "\" interrupted at " + MomentText(c.at) +
                        " was recovered: " + DisplayText(r.session).substr(1) + " booked.";
    return {.booked = std::move(recovered), .refused = std::nullopt};
}

}  // namespace dialtally
