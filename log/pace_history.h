#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/pace_forecast.h"
#include "log/log_date.h"
#include "log/log_table.h"

namespace dialtally {

// The setup's session records since its total was last reset, as pace points: the newest run
// of its records whose total never went down (a reset, or an edit, puts it back). Records
// without the date, the time or the total item cannot be placed; those without the name
// item count as the setup's (a log per setup).
struct PaceHistory {
    std::vector<PacePoint> points;
    int sessions = 0;
};
PaceHistory PaceHistoryOf(const std::vector<LogRow>& rows, const std::string& setupName);

// The forecast for the setup as a line of text, the date written as its log writes dates;
// nothing when there is no target or too little history (see ForecastMoment).
std::optional<std::string> PaceForecastText(const std::vector<LogRow>& rows,
                                            const std::string& setupName, const SetupEntry& setup,
                                            int32_t liveTotal, const LocalTime& now,
                                            const DateStyle& date);

// The same from the log files themselves (those of every mode: ExistingLogFiles), read now,
// with the hints the meter writes with: for the Connection Summary's tooltip.
std::optional<std::string> PaceForecastOfFiles(const std::vector<std::filesystem::path>& files,
                                               const LogReadHints& hints,
                                               const std::string& setupName,
                                               const SetupEntry& setup, int32_t liveTotal,
                                               const LocalTime& now, const DateStyle& date);

}  // namespace dialtally
