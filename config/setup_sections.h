#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/profile_document.h"
#include "core/setup_table.h"
#include "platform/wall_clock.h"

namespace dialtally {

// "CONNECT1" for the setup at index 0.
std::string SetupSectionName(int index);

// Reads setup `index` of the table from its section; a missing section gives the defaults.
void ReadSetupSection(const ProfileDocument& doc, SetupTable& setups, int index,
                      const LocalTime& today);
// The whole section, running totals first.
void WriteSetupSection(ProfileDocument& doc, const SetupTable& setups, int index);
// TotalTime, TodayTime, PrimeData and TotalCalls, the running totals.
void WriteRunningTotals(ProfileDocument& doc, const SetupEntry& setup, int index);
// What a finished session changes: the running totals, and the day that today's time and
// calls belong to with today's calls, so that a start after a crash later the same day keeps
// today's counts instead of taking them for another day's.
void WriteSessionEndTotals(ProfileDocument& doc, const SetupEntry& setup, int index);

// As long as a title the Edit sheet takes, so that one typed in full is read back in full.
inline constexpr int kTitleLimit = 31;

// The weekdays as the prime-time keys name them, Sunday first.
inline constexpr std::array<std::string_view, kDaysPerWeek> kDayNames{"SUN", "MON", "TUE", "WED",
                                                                      "THU", "FRI", "SAT"};

}  // namespace dialtally
