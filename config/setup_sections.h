#pragma once

#include <string>

#include "config/profile_document.h"
#include "core/setup_keys.h"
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
// The dial-up user name and password of setup `index`.
void WriteDialCredentials(ProfileDocument& doc, const DialCredentials& credentials, int index);

}  // namespace dialtally
