#include "log/pace_history.h"

#include <algorithm>

#include "log/civil_time.h"

namespace dialtally {

PaceHistory PaceHistoryOf(const std::vector<LogRow>& rows, const std::string& setupName) {
    PaceHistory history;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const LogEntry& e = it->entry;
        const bool ours = !e.Has(LogField::Name) || e.values.setupName == setupName;
        if (!ours || !it->IsSession() || !e.Has(LogField::Date) || !e.Has(LogField::Time) ||
            !e.Has(LogField::Total)) {
            continue;
        }
        if (!history.points.empty() && e.values.total > history.points.back().total) {
            break;
        }
        history.points.push_back({CivilSeconds(e.values.now), e.values.total});
        ++history.sessions;
    }
    std::reverse(history.points.begin(), history.points.end());
    return history;
}

std::optional<std::string> PaceForecastText(const std::vector<LogRow>& rows,
                                            const std::string& setupName, const SetupEntry& setup,
                                            int32_t liveTotal, const LocalTime& now,
                                            const DateStyle& date) {
    const std::optional<PaceTarget> target = PaceTargetOf(setup);
    if (!target) {
        return std::nullopt;
    }
    const PaceHistory history = PaceHistoryOf(rows, setupName);
    const std::optional<int64_t> moment =
        ForecastMoment(history.points, history.sessions, CivilSeconds(now), liveTotal, *target);
    if (!moment) {
        return std::nullopt;
    }
    return PaceText(target->goal, LocaleDateText(ChooseDateForm(date.picture), date.separator,
                                                 CivilTime(*moment)));
}

std::optional<std::string> PaceForecastOfFiles(const std::vector<std::filesystem::path>& files,
                                               const LogReadHints& hints,
                                               const std::string& setupName,
                                               const SetupEntry& setup, int32_t liveTotal,
                                               const LocalTime& now, const DateStyle& date) {
    if (!PaceTargetOf(setup)) {
        return std::nullopt;  // the files need not be read
    }
    std::vector<LogBook> books;
    books.reserve(files.size());
    std::vector<const LogBook*> pointers;
    for (const std::filesystem::path& file : files) {
        books.emplace_back(file, hints);
        books.back().ReadOn();
        pointers.push_back(&books.back());
    }
    return PaceForecastText(MakeRows(pointers), setupName, setup, liveTotal, now, date);
}

}  // namespace dialtally
