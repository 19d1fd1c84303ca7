#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/setup_entry.h"

namespace dialtally {

// The Edit sheet's working copy: one setup in the shape its five pages show it. Each page
// binds its own members of the one record. A fresh record is what the placeholder entry
// opens with: boxes clear, texts empty, numbers 0, no radio button selected.
struct EditValues {
    // General
    int32_t position = 1;  // the setup's place in the list, from 1
    int32_t LaunchEnable = 0;
    std::string LaunchProgram;
    std::string title;
    int32_t LaunchNormPgm = -1;  // 0 dial-up entry, 1 program, -1 none selected
    std::string BatchFile;
    int32_t CDelay = 0;
    int16_t CDelaySecs = 0;
    // Warning
    int32_t WarnTtlData = 0;
    int32_t WarnPrimeData = 0;
    int32_t WarnSessData = 0;
    int32_t WarnEnable = 0;
    int32_t WarnTodayData = 0;
    // Prime
    int32_t AllDaysSame = 0;  // a general setting, the same for every setup
    int32_t PrimeEnable = 0;
    uint32_t PrimeDays = 0;  // bit d checks weekday d, 0 Sunday
    std::array<int32_t, kDaysPerWeek> PrimeStart{};
    std::array<int32_t, kDaysPerWeek> PrimeEnd{};
    // Resets
    std::string resetText;
    int32_t ResetMode = -1;  // 0 none, 1 daily, 2 weekly, 3 monthly, -1 none selected
    // Values
    int32_t TotalTime = 0;
    int32_t PrimeData = 0;
    int32_t TodayTime = 0;
    int32_t SessionTime = 0;
    int32_t TotalReset = 0;
    int32_t PrimeReset = 0;
    int32_t TodayReset = 0;
    int32_t SessReset = 0;
    int16_t TotalCalls = 0;
    int16_t CallsReset = 0;
    int16_t CallsToday = 0;
    int16_t CTReset = 0;
    int16_t RoundupSec = 0;
};

}  // namespace dialtally
