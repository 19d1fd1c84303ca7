#include "log/log_table.h"

#include <algorithm>
#include <map>

#include "log/civil_time.h"

namespace dialtally {

namespace {

int64_t DayOfMonth(MonthKey month, int mday) {
    const std::optional<LocalTime> date = CalendarDate(month.year - 1900, month.month - 1, mday);
    return CivilDay(*date);
}

// ISO 8601: the week belongs to the year of its Thursday.
std::pair<int, int> IsoWeek(int64_t day) {
    const int64_t weekday = ((day % 7) + 7 + 3) % 7;  // 0 = Monday; 1 January 1970 was a Thursday
    const LocalTime thursday = CivilTime((day - weekday + 3) * kSecondsPerDay);
    return {thursday.year + 1900, thursday.yday / 7 + 1};
}

int SecondOfDay(const LogEntry& entry) {
    const LocalTime& t = entry.values.now;
    return entry.Has(LogField::Time) ? t.hour * 3600 + t.minute * 60 + t.second : 0;
}

// Prime parts, setup by setup, in the file order of each book.
void FillPrimeParts(std::vector<LogRow>& rows) {
    std::map<std::pair<int, std::string>, int32_t> lastPrime;
    for (LogRow& row : rows) {
        const LogEntry& e = row.entry;
        const auto key = std::make_pair(row.source, e.values.setupName);
        // Without the name item every record counts as one setup's (one log per setup).
        const bool readable = e.Has(LogField::Prime) && e.values.primeEnabled;
        if (!readable || !row.IsSession()) {
            lastPrime.erase(key);
            continue;
        }
        const auto last = lastPrime.find(key);
        if (last != lastPrime.end() && e.Has(LogField::Session)) {
            const int64_t growth = int64_t{e.values.prime} - last->second;
            if (growth >= 0 && growth <= e.values.session) {
                row.primePart = static_cast<int32_t>(growth);
            }
        }
        lastPrime[key] = e.values.prime;
    }
}

}  // namespace

int32_t LogRow::SessionTime() const {
    return IsSession() && entry.Has(LogField::Session) ? entry.values.session : 0;
}

std::optional<MonthKey> LogRow::Month() const {
    if (!day) {
        return std::nullopt;
    }
    const LocalTime& t = entry.values.now;
    return MonthKey{t.year + 1900, t.month + 1};
}

std::vector<LogRow> MakeRows(std::span<const LogBook* const> books) {
    std::vector<LogRow> rows;
    for (size_t b = 0; b < books.size(); ++b) {
        const std::vector<LogEntry>& entries = books[b]->Entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            const LogEntry& entry = entries[i];
            LogRow row{entry, static_cast<int>(b), std::nullopt, std::nullopt, std::nullopt};
            if (i < books[b]->Traffic().size()) {
                row.traffic = books[b]->Traffic()[i];
            }
            if (entry.Has(LogField::Date)) {
                row.day = CivilDay(entry.values.now);
            }
            rows.push_back(std::move(row));
        }
    }
    FillPrimeParts(rows);
    std::stable_sort(rows.begin(), rows.end(), [](const LogRow& a, const LogRow& b) {
        if (a.day.has_value() != b.day.has_value()) {
            return a.day.has_value();
        }
        if (!a.day) {
            return false;
        }
        if (*a.day != *b.day) {
            return *a.day < *b.day;
        }
        return SecondOfDay(a.entry) < SecondOfDay(b.entry);
    });
    return rows;
}

std::vector<MonthKey> MonthsOf(const std::vector<LogRow>& rows) {
    std::vector<MonthKey> months;
    for (const LogRow& row : rows) {
        if (const auto month = row.Month(); month && (months.empty() || months.back() != *month)) {
            months.push_back(*month);
        }
    }
    // Rows are in date order, so equal months are neighbours.
    return months;
}

std::vector<std::string> SetupNamesOf(const std::vector<LogRow>& rows) {
    std::vector<std::string> names;
    for (const LogRow& row : rows) {
        if (row.entry.Has(LogField::Name)) {
            names.push_back(row.entry.values.setupName);
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<const LogRow*> SelectRows(const std::vector<LogRow>& rows, const RowFilter& filter) {
    std::vector<const LogRow*> out;
    // Rows are in date order: a month's rows are found by binary search.
    const auto before = [](const LogRow& row, const std::optional<MonthKey>& month) {
        const auto own = row.Month();
        if (!own || !month) {
            return own.has_value() && !month.has_value();
        }
        return *own < *month;
    };
    auto it = std::lower_bound(rows.begin(), rows.end(), filter.month, before);
    for (; it != rows.end() && it->Month() == filter.month; ++it) {
        if (!filter.setup ||
            (it->entry.Has(LogField::Name) && it->entry.values.setupName == *filter.setup)) {
            out.push_back(&*it);
        }
    }
    return out;
}

void TimeSum::Add(const LogRow& row) {
    if (!row.IsSession()) {
        return;
    }
    time += row.SessionTime();
    prime += row.primePart.value_or(0);
    ++sessions;
    if (row.traffic) {
        InterfaceBytes& sum = traffic.emplace(traffic.value_or(InterfaceBytes{}));
        sum.received += row.traffic->received;
        sum.sent += row.traffic->sent;
    }
}

int DaysInMonth(MonthKey month) {
    int days = 28;
    while (days < 31 && CalendarDate(month.year - 1900, month.month - 1, days + 1)) {
        ++days;
    }
    return days;
}

MonthSums SumMonth(MonthKey month, std::span<const LogRow* const> rows) {
    MonthSums sums;
    const int days = DaysInMonth(month);
    sums.days.resize(static_cast<size_t>(days));
    const int64_t first = DayOfMonth(month, 1);
    for (int64_t day = first; day < first + days; ++day) {
        const auto [year, week] = IsoWeek(day);
        if (sums.weeks.empty() || sums.weeks.back().isoWeek != week) {
            sums.weeks.push_back({year, week, {}});
        }
    }
    for (const LogRow* row : rows) {
        if (!row->day || *row->day < first || *row->day >= first + days) {
            continue;
        }
        sums.days[static_cast<size_t>(*row->day - first)].Add(*row);
        const int week = IsoWeek(*row->day).second;
        for (WeekSum& w : sums.weeks) {
            if (w.isoWeek == week) {
                w.sum.Add(*row);
            }
        }
        sums.month.Add(*row);
    }
    return sums;
}

}  // namespace dialtally
