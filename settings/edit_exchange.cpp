#include "settings/edit_exchange.h"

#include "config/text_encoding.h"
#include "core/reset_text.h"

namespace dialtally {

namespace {

constexpr int kTitleChars = 31;
constexpr uint32_t kWeekdayBits = (1U << kDaysPerWeek) - 1;

}  // namespace

EditValues EditValuesOf(const SetupTable& setups, int index, int32_t sessionTime,
                        int32_t allDaysSame) {
    EditValues v;
    v.position = index + 1;
    v.AllDaysSame = allDaysSame;
    if (setups.IsPlaceholder(index)) {
        v.title = "Connection " + std::to_string(index + 1);
        return v;
    }
    const SetupEntry& s = setups.Entry(index);
    v.title = std::string(CutToCharacters(setups.Title(index), kTitleChars));
    v.LaunchEnable = s.LaunchEnable;
    v.LaunchProgram = s.LaunchProgram;
    v.LaunchNormPgm = s.LaunchNormPgm;
    v.BatchFile = s.BatchFile;
    v.CDelay = s.CDelay;
    v.CDelaySecs = s.CDelaySecs;
    v.WarnEnable = s.WarnEnable;
    v.WarnTtlData = s.WarnTtlData;
    v.WarnPrimeData = s.WarnPrimeData;
    v.WarnSessData = s.WarnSessData;
    v.WarnTodayData = s.WarnTodayData;
    v.PrimeEnable = s.PrimeEnable;
    v.PrimeDays = s.PrimeDays;
    v.PrimeStart = s.PrimeStart;
    v.PrimeEnd = s.PrimeEnd;
    v.ResetMode = s.ResetMode;
    v.resetText = ResetTextOf(s.ResetMode, s.ResetData);
    v.TotalTime = s.TotalTime;
    v.PrimeData = s.PrimeData;
    v.TodayTime = s.TodayTime;
    v.SessionTime = sessionTime;
    v.TotalReset = s.TotalReset;
    v.PrimeReset = s.PrimeReset;
    v.TodayReset = s.TodayReset;
    v.SessReset = s.SessReset;
    v.TotalCalls = s.TotalCalls;
    v.CallsReset = s.CallsReset;
    v.CallsToday = s.CallsToday;
    v.CTReset = s.CTReset;
    v.RoundupSec = s.RoundupSec;
    return v;
}

void ApplyEditValues(const EditValues& v, const LocalTime& today, SetupEntry& s) {
    s.LaunchEnable = v.LaunchEnable;
    // An emptied program text leaves the program as it was; an emptied batch list removes it.
    if (!v.LaunchProgram.empty()) {
        s.LaunchProgram = v.LaunchProgram;
    }
    s.LaunchNormPgm = v.LaunchNormPgm;
    s.BatchFile = v.BatchFile;
    s.CDelay = v.CDelay;
    s.CDelaySecs = v.CDelaySecs;
    s.WarnEnable = v.WarnEnable;
    s.WarnTtlData = v.WarnTtlData;
    s.WarnPrimeData = v.WarnPrimeData;
    s.WarnSessData = v.WarnSessData;
    s.WarnTodayData = v.WarnTodayData;
    s.PrimeEnable = v.PrimeEnable;
    s.PrimeStart = v.PrimeStart;
    s.PrimeEnd = v.PrimeEnd;
    s.PrimeDays = v.PrimeDays & kWeekdayBits;
    s.ResetMode = v.ResetMode;
    ApplyResetText(v.ResetMode, v.resetText, today, s);
    s.TotalTime = v.TotalTime;
    s.TodayTime = v.TodayTime;
    s.PrimeData = v.PrimeData;
    s.TotalReset = v.TotalReset;
    s.PrimeReset = v.PrimeReset;
    s.TodayReset = v.TodayReset;
    s.SessReset = v.SessReset;
    s.TotalCalls = v.TotalCalls;
    s.CallsReset = v.CallsReset;
    s.CTReset = v.CTReset;
    s.CallsToday = v.CallsToday;
    s.RoundupSec = v.RoundupSec;
}

}  // namespace dialtally
