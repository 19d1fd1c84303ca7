#include "config/setup_sections.h"

#include <algorithm>

#include "config/setup_key_io.h"

namespace dialtally {

namespace {

using S = SetupEntry;
using C = DialCredentials;

constexpr auto kRunningTotals =
    SetupKeysOf(&S::TotalTime, &S::TodayTime, &S::PrimeData, &S::TotalCalls);
constexpr auto kSessionEndTotals =
    JoinKeys(kRunningTotals, SetupKeysOf(&S::TodayDOY, &S::CallsToday));
// The whole section after the running totals; the credentials end it.
constexpr auto kRestOfSection = JoinKeys(
    SetupKeysOf(&S::Title, &S::TodayDOY, &S::LaunchEnable, &S::LaunchNormPgm, &S::LaunchProgram,
                &S::BatchFile, &S::AutoDial, &S::ResetMode, &S::ResetData, &S::ResetDay,
                &S::WarnEnable, &S::WarnTtlData, &S::WarnPrimeData, &S::WarnSessData,
                &S::WarnTodayData, &S::PrimeEnable, &S::PrimeDays),
    EachWeekday(&S::PrimeStart, &S::PrimeEnd),
    SetupKeysOf(&S::TotalReset, &S::PrimeReset, &S::TodayReset, &S::SessReset, &S::CDelay,
                &S::CDelaySecs, &S::CallsReset, &S::CallsToday, &S::CTReset, &S::RoundupSec));
constexpr auto kCredentials = SetupKeysOf(&C::Username, &C::Password);

template <size_t N>
consteval bool HoldsNoCredentials(const std::array<SetupKeyAt, N>& keys) {
    return std::none_of(keys.begin(), keys.end(),
                        [](const SetupKeyAt& at) { return IsCredentialKey(*at.key); });
}
static_assert(HoldsNoCredentials(kSessionEndTotals) && HoldsNoCredentials(kRestOfSection));
static_assert(EverySetupKeyOnce(kRunningTotals, kRestOfSection, kCredentials),
              "the whole section writes every key once");

// The counters are the program's own: an edit of the file never wins over them.
bool IsCounter(const SetupKeyAt& at) {
    return std::any_of(kSessionEndTotals.begin(), kSessionEndTotals.end(),
                       [&](const SetupKeyAt& counter) { return counter.key == at.key; });
}

template <size_t N>
void WriteKeys(ProfileDocument& doc, const SetupEntry& setup, int index,
               const std::array<SetupKeyAt, N>& keys) {
    const std::string section = SetupSectionName(index);
    for (const SetupKeyAt& at : keys) {
        WriteSetupKey(doc, section, at, setup,
                      IsCounter(at) ? WriteWhen::Always : WriteWhen::Changed);
    }
}

}  // namespace

std::string SetupSectionName(int index) {
    return "CONNECT" + std::to_string(index + 1);
}

void ReadSetupSection(const ProfileDocument& doc, SetupTable& setups, int index,
                      const LocalTime& today) {
    const std::string section = SetupSectionName(index);
    SetupEntry setup;
    DialCredentials credentials;
    for (const SetupKey& key : kSetupKeys) {
        ReadSetupKey(doc, section, key, today, setup, credentials);
    }
    setups.Entry(index) = std::move(setup);
    setups.SetDialCredentials(index, std::move(credentials));
}

void WriteRunningTotals(ProfileDocument& doc, const SetupEntry& setup, int index) {
    WriteKeys(doc, setup, index, kRunningTotals);
}

void WriteSessionEndTotals(ProfileDocument& doc, const SetupEntry& setup, int index) {
    WriteKeys(doc, setup, index, kSessionEndTotals);
}

void WriteDialCredentials(ProfileDocument& doc, const DialCredentials& credentials, int index) {
    const std::string section = SetupSectionName(index);
    for (const SetupKeyAt& at : kCredentials) {
        WriteCredentialKey(doc, section, *at.key, credentials);
    }
}

void WriteSetupSection(ProfileDocument& doc, const SetupTable& setups, int index) {
    WriteRunningTotals(doc, setups.Entry(index), index);
    WriteKeys(doc, setups.Entry(index), index, kRestOfSection);
    WriteDialCredentials(doc, setups.Credentials(index), index);
}

}  // namespace dialtally
