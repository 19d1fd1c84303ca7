#include "log/checkpoint_trust.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "config/setup_sections.h"
#include "config/stored_seconds.h"
#include "core/calendar.h"
#include "core/setup_keys.h"
#include "core/wrapping.h"

namespace dialtally {

namespace {

// The file keeps whole seconds: the tenths it drops, either way of zero.
constexpr int64_t kDroppedTenths = 9;
// The moment is taken in whole seconds just before its file is written, and the disk may take
// a while to write it.
constexpr int64_t kWriteSlackSeconds = 5;
// What one clock reading may lag behind another.
constexpr int64_t kClockGrainSeconds = 2;

// The moment in seconds since the epoch, once for each way a change of summer time may read
// it; none when a field lies outside its range (mktime would carry it into the next).
std::vector<int64_t> EpochSeconds(const LocalTime& t) {
    std::vector<int64_t> readings;
    for (const int summerTime : {0, 1}) {
        std::tm tm = TmOf(t);
        tm.tm_isdst = summerTime;
        const std::time_t seconds = std::mktime(&tm);
        if (tm.tm_year == t.year && tm.tm_mon == t.month && tm.tm_mday == t.mday &&
            tm.tm_hour == t.hour && tm.tm_min == t.minute && tm.tm_sec == t.second) {
            readings.push_back(static_cast<int64_t>(seconds));
        }
    }
    return readings;
}

bool WhenItCanBe(const SessionCheckpoint& c, const CheckpointMoments& moments) {
    const std::vector<int64_t> now = EpochSeconds(moments.now);
    const int64_t latest =
        (now.empty() ? 0 : *std::max_element(now.begin(), now.end())) + kClockGrainSeconds;
    // Logged, it was written again then, after its moment.
    const int64_t earliest =
        c.logged ? INT64_MIN : moments.writtenNs / 1000000000 - kWriteSlackSeconds;
    const std::vector<int64_t> at = EpochSeconds(c.at);
    return std::any_of(at.begin(), at.end(),
                       [&](int64_t s) { return s >= earliest && s <= latest; });
}

bool Within(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

// A time counter: the stored value plus the session, or a reset value plus at most the
// session; prime and today time may have counted only part of the session.
bool TimeCounterFits(int64_t value, int64_t stored, int64_t reset, int64_t session,
                     bool wholeSession) {
    const int64_t grown = SaturatingAdd(
        static_cast<int32_t>(std::clamp<int64_t>(stored, INT32_MIN, INT32_MAX)), session);
    const int64_t fromStored = wholeSession ? grown : stored;
    return Within(value, std::min(fromStored, grown) - kDroppedTenths, grown + kDroppedTenths) ||
           Within(value, reset, SaturatingAdd(reset, session) + kDroppedTenths);
}

// A call counter: one call more (or less, where calls are counted down) than the stored
// count or a reset value, on the 16 bits it wraps in.
bool CallCounterFits(int32_t value, int64_t stored, int16_t reset) {
    const auto near = [value](int64_t base) {
        for (const int step : {-1, 0, 1}) {
            if (WrapAdd16(static_cast<int16_t>(base), step) == value) {
                return true;
            }
        }
        return false;
    };
    return Within(value, INT16_MIN, INT16_MAX) && (near(stored) || near(reset));
}

bool CountersFit(const SessionCheckpoint& c, const SetupEntry& setup,
                 const ProfileDocument& stored) {
    const std::string section = SetupSectionName(c.setup);
    const auto storedText = [&](std::string_view key) {
        return stored.RawValue(section, key).value_or("0");
    };
    const int32_t day = NormalizedDayNumber(c.at.year, c.at.month, c.at.mday);
    return c.session > 0 &&
           TimeCounterFits(c.total, TenthsOfStoredSeconds(c.storedTotal), setup.TotalReset,
                           c.session, true) &&
           TimeCounterFits(c.today,
                           TenthsOfStoredSeconds(storedText(KeyOf(&SetupEntry::TodayTime).name)),
                           setup.TodayReset, c.session, false) &&
           TimeCounterFits(c.prime,
                           TenthsOfStoredSeconds(storedText(KeyOf(&SetupEntry::PrimeData).name)),
                           setup.PrimeReset, c.session, false) &&
           CallCounterFits(c.totalCalls, ParseCLong(c.storedCalls), setup.CallsReset) &&
           CallCounterFits(c.callsToday,
                           ParseCLong(storedText(KeyOf(&SetupEntry::CallsToday).name)),
                           setup.CTReset) &&
           (c.todayDay == day ||
            c.todayDay == DayNumberAfter(c.at.year, c.at.month, c.at.mday, -1));
}

}  // namespace

std::string MomentText(const LocalTime& t) {
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year + 1900, t.month + 1,
                  t.mday, t.hour, t.minute, t.second);
    return text;
}

std::optional<std::string> WhyUntrusted(const SessionCheckpoint& c,
                                        const CheckpointMoments& moments, const SetupEntry& setup,
                                        const ProfileDocument& stored) {
    if (EpochSeconds(c.at).empty()) {
        return "it is dated " + MomentText(c.at) + ", which is no time of day.";
    }
    if (!WhenItCanBe(c, moments)) {
        return "it is dated " + MomentText(c.at) + ", which is not between its last write and now.";
    }
    if (!CountersFit(c, setup, stored)) {
        return "its counters do not follow from the stored counters of \"" + c.title +
               "\" and its session.";
    }
    return std::nullopt;
}

}  // namespace dialtally
