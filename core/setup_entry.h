#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dialtally {

// Durations are signed tenths of a second; call counters are 16-bit because the stored
// files hold them that way.
constexpr int32_t kTenthsPerDay = 864000;
constexpr int kDaysPerWeek = 7;

enum class ResetSchedule : int32_t { None = 0, Daily = 1, Weekly = 2, Monthly = 3 };

// One setup, with members named after the keys of its section (core/setup_keys.h).
struct SetupEntry {
    std::string Title;
    int32_t TotalTime = 0;
    int32_t WarnTtlData = 0;
    std::array<int32_t, kDaysPerWeek> PrimeStart{};  // index 0 = Sunday
    std::array<int32_t, kDaysPerWeek> PrimeEnd{kTenthsPerDay, kTenthsPerDay, kTenthsPerDay,
                                               kTenthsPerDay, kTenthsPerDay, kTenthsPerDay,
                                               kTenthsPerDay};
    int32_t PrimeData = 0;
    int32_t WarnPrimeData = 0;
    int32_t WarnSessData = 0;
    int32_t TodayTime = 0;
    int32_t WarnTodayData = 0;
    int32_t TotalReset = 0;
    int32_t PrimeReset = 0;
    int32_t TodayReset = 0;
    int32_t SessReset = 0;
    int32_t TodayDOY = 0;
    int32_t ResetMode = 0;
    int32_t ResetData = 0;
    int32_t ResetDay = 0;
    uint32_t PrimeDays = 0;  // bit d set: prime time applies on weekday d
    int32_t PrimeEnable = 0;
    int32_t WarnEnable = 0;
    int32_t LaunchEnable = 0;
    int32_t LaunchNormPgm = 1;
    int32_t AutoDial = 0;
    int32_t CDelay = 0;
    int16_t CDelaySecs = 0;
    std::string LaunchProgram;
    std::string BatchFile;
    int16_t TotalCalls = 0;
    int16_t CallsReset = 0;
    int16_t RoundupSec = 0;
    int16_t CallsToday = 0;
    int16_t CTReset = 0;

    bool operator==(const SetupEntry&) const = default;
};

}  // namespace dialtally
