#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/general_settings.h"
#include "core/setup_table.h"

namespace dialtally {

// How the value of a setup key stands in its [CONNECTn] section.
enum class StoredAs {
    Number,     // a whole number; a 16-bit counter keeps the low bits of what the file holds
    Seconds,    // whole seconds in the file, tenths in memory
    DayNumber,  // a DayNumber, or the day of the year of an older file
    ResetDay,   // the same, except that 0 (a reset day never set) stays 0
    ResetTime,  // ResetData; a daily reset keeps its exact minute under kResetMinuteKey beside it
    Bits,       // read as text the way atol reads it, written unsigned
    Text,       // cut to the key's text limit when read
    Bytes,      // the bytes as stored, never decoded: a scrambled password
};

using SetupMember =
    std::variant<int32_t SetupEntry::*, int16_t SetupEntry::*, uint32_t SetupEntry::*,
                 std::string SetupEntry::*, std::array<int32_t, kDaysPerWeek> SetupEntry::*,
                 std::string DialCredentials::*>;

// A key of a setup's section. A weekday array has a key per day, named `name`, the day's
// name and `afterDay`: PrimeSUNStart.
struct SetupKey {
    std::string_view name;
    SetupMember member;
    StoredAs storedAs;
    int32_t defaultNumber = 0;  // what a missing number reads as; a missing text reads as ""
    int textLimit = 0;          // characters read back, for text keys
    SettingRange range = {};    // where a dialog sets the value; the file itself may hold any
    std::string_view afterDay = {};
};

// As long as a title the Edit sheet takes, so that one typed in full is read back in full.
inline constexpr int kTitleLimit = 31;

// The weekdays as the prime-time keys name them, Sunday first.
inline constexpr std::array<std::string_view, kDaysPerWeek> kDayNames{"SUN", "MON", "TUE", "WED",
                                                                      "THU", "FRI", "SAT"};

// Bit d of PrimeDays stands for weekday d; no other bit means anything.
inline constexpr uint32_t kWeekdayBits = (1U << kDaysPerWeek) - 1;

// The exact minute of a daily reset; ResetData keeps the older files' minute / 10, which
// cannot hold 06:35.
inline constexpr std::string_view kResetMinuteKey = "ResetMinute";

namespace setup_keys {

using S = SetupEntry;
using C = DialCredentials;

constexpr SettingRange kSwitch{0, 1};
constexpr SettingRange kAnyInt{INT32_MIN, INT32_MAX};
// The counts are kept in 16 bits: a count reaches 65535, and a reset of the total calls may be
// negative so that the counter shows the calls left.
constexpr SettingRange kCount{0, 65535};
constexpr SettingRange kSignedCount{-32767, 32767};

constexpr SetupKey Number(std::string_view name, int32_t S::*member, int32_t value,
                          SettingRange range = kAnyInt) {
    return {name, member, StoredAs::Number, value, 0, range};
}
constexpr SetupKey Counter(std::string_view name, int16_t S::*member, int32_t value,
                           SettingRange range) {
    return {name, member, StoredAs::Number, value, 0, range};
}
constexpr SetupKey Seconds(std::string_view name, int32_t S::*member) {
    return {name, member, StoredAs::Seconds};
}
constexpr SetupKey Day(std::string_view name, int32_t S::*member, StoredAs storedAs) {
    return {name, member, storedAs};
}
constexpr SetupKey Bits(std::string_view name, uint32_t S::*member, SettingRange range) {
    return {name, member, StoredAs::Bits, 0, 0, range};
}
constexpr SetupKey Text(std::string_view name, std::string S::*member, int limit) {
    return {name, member, StoredAs::Text, 0, limit};
}
constexpr SetupKey WeekdaySeconds(std::string_view name, std::string_view afterDay,
                                  std::array<int32_t, kDaysPerWeek> S::*member) {
    return {name, member, StoredAs::Seconds, 0, 0, {}, afterDay};
}
constexpr SetupKey Credential(std::string_view name, std::string C::*member, StoredAs storedAs,
                              int limit) {
    return {name, member, storedAs, 0, limit};
}

constexpr int kPathLimit = 254;
constexpr int kUsernameLimit = 31;

// Every key of a setup's section, declared once, in the order a start-up reads them.
inline constexpr std::array kAll{
    Text("Title", &S::Title, kTitleLimit),
    Seconds("TotalTime", &S::TotalTime),
    Seconds("TodayTime", &S::TodayTime),
    Day("TodayDOY", &S::TodayDOY, StoredAs::DayNumber),
    Number("LaunchEnable", &S::LaunchEnable, 0, kSwitch),
    Number("LaunchNormPgm", &S::LaunchNormPgm, 1, {0, 1}),  // 0 a dial-up entry, 1 a program
    Text("LaunchProgram", &S::LaunchProgram, kPathLimit),
    Text("BatchFile", &S::BatchFile, kPathLimit),
    Number("AutoDial", &S::AutoDial, 0, kSwitch),
    Number("ResetMode", &S::ResetMode, 0, {0, 3}),
    SetupKey{"ResetData", &S::ResetData, StoredAs::ResetTime},
    Day("ResetDay", &S::ResetDay, StoredAs::ResetDay),
    Number("WarnEnable", &S::WarnEnable, 0, kSwitch),
    Seconds("WarnTtlData", &S::WarnTtlData),
    Seconds("WarnPrimeData", &S::WarnPrimeData),
    Seconds("WarnSessData", &S::WarnSessData),
    Seconds("WarnTodayData", &S::WarnTodayData),
    Number("PrimeEnable", &S::PrimeEnable, 0, kSwitch),
    Bits("PrimeDays", &S::PrimeDays, {0, kWeekdayBits}),
    Seconds("PrimeData", &S::PrimeData),
    WeekdaySeconds("Prime", "Start", &S::PrimeStart),
    WeekdaySeconds("Prime", "End", &S::PrimeEnd),
    Seconds("TotalReset", &S::TotalReset),
    Seconds("PrimeReset", &S::PrimeReset),
    Seconds("TodayReset", &S::TodayReset),
    Seconds("SessReset", &S::SessReset),
    Number("CDelay", &S::CDelay, 0, kSwitch),
    Counter("CDelaySecs", &S::CDelaySecs, 5, {0, 60}),
    Counter("TotalCalls", &S::TotalCalls, 0, kCount),
    Counter("CallsReset", &S::CallsReset, 0, kSignedCount),
    Counter("CallsToday", &S::CallsToday, 0, kCount),
    Counter("CTReset", &S::CTReset, 0, kCount),
    Counter("RoundupSec", &S::RoundupSec, 0, {0, 999}),
    // The dial-up credentials travel with the setup when setups are renumbered.
    Credential("Username", &C::Username, StoredAs::Text, kUsernameLimit),
    Credential("Password", &C::Password, StoredAs::Bytes, 0),
};

// Where `member` stands in kAll; a member without a key makes the caller fail to compile.
consteval size_t IndexOf(SetupMember member) {
    for (size_t i = 0; i < kAll.size(); ++i) {
        if (kAll[i].member == member) {
            return i;
        }
    }
    throw "this member has no setup key";
}

// A daily reset's ResetData is read as the mode says, so the mode comes first.
static_assert(IndexOf(&S::ResetMode) < IndexOf(&S::ResetData));

}  // namespace setup_keys

inline constexpr std::span<const SetupKey> kSetupKeys = setup_keys::kAll;

// The key of a member, found while compiling: KeyOf(&SetupEntry::CDelaySecs).range.
consteval const SetupKey& KeyOf(SetupMember member) {
    return setup_keys::kAll[setup_keys::IndexOf(member)];
}

constexpr bool IsWeekdayKey(const SetupKey& key) {
    return std::holds_alternative<std::array<int32_t, kDaysPerWeek> SetupEntry::*>(key.member);
}

constexpr bool IsCredentialKey(const SetupKey& key) {
    return std::holds_alternative<std::string DialCredentials::*>(key.member);
}

// The name of a key, or of its key for weekday `day` when it is a weekday array.
std::string SetupKeyName(const SetupKey& key, size_t day = 0);

}  // namespace dialtally
