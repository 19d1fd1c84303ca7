#include "log/traffic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <tuple>

namespace dialtally {

namespace {

using Moment = std::tuple<int, int, int, int, int, int>;

Moment MomentOf(const LocalTime& t) {
    return {t.year, t.month, t.mday, t.hour, t.minute, t.second};
}

// False when the file has bytes and its last one is not a line end: a write cut short.
bool EndsWhole(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return true;
    }
    struct stat st {};
    char last = '\n';
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        ::pread(fd, &last, 1, st.st_size - 1) != 1) {
        last = '\n';
    }
    ::close(fd);
    return last == '\n';
}

std::optional<uint64_t> Number(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "2026-12-22" and "10:05:00" into a time, every field checked.
std::optional<LocalTime> MomentFrom(std::string_view date, std::string_view time) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 8 ||
        time[2] != ':' || time[5] != ':') {
        return std::nullopt;
    }
    const auto year = Number(date.substr(0, 4));
    const auto month = Number(date.substr(5, 2));
    const auto day = Number(date.substr(8, 2));
    const auto hour = Number(time.substr(0, 2));
    const auto minute = Number(time.substr(3, 2));
    const auto second = Number(time.substr(6, 2));
    if (!year || !month || !day || !hour || !minute || !second || *year < 1900 || *month < 1 ||
        *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60) {
        return std::nullopt;
    }
    LocalTime t;
    t.year = static_cast<int>(*year) - 1900;
    t.month = static_cast<int>(*month) - 1;
    t.mday = static_cast<int>(*day);
    t.hour = static_cast<int>(*hour);
    t.minute = static_cast<int>(*minute);
    t.second = static_cast<int>(*second);
    return t;
}

std::optional<TrafficLine> ParseLine(std::string_view line) {
    std::vector<std::string_view> fields;
    for (int i = 0; i < 4; ++i) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return std::nullopt;
        }
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    const std::optional<LocalTime> when = MomentFrom(fields[0], fields[1]);
    const std::optional<uint64_t> received = Number(fields[2]);
    const std::optional<uint64_t> sent = Number(fields[3]);
    if (!when || !received || !sent) {
        return std::nullopt;
    }
    return TrafficLine{*when, std::string(line), {*received, *sent}};
}

}  // namespace

std::filesystem::path TrafficFileOf(const std::filesystem::path& logFile) {
    std::filesystem::path file = logFile;
    file += ".TRAFFIC";
    return file;
}

std::string FormatTrafficLine(const TrafficLine& line) {
    const LocalTime& t = line.when;
    char moment[64];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d\t%02d:%02d:%02d\t", t.year + 1900,
                  t.month + 1, t.mday, t.hour, t.minute, t.second);
    return moment + std::to_string(line.bytes.received) + "\t" + std::to_string(line.bytes.sent) +
           "\t" + line.setupName + "\n";
}

AppendResult AppendTrafficLine(const std::filesystem::path& file, const TrafficLine& line) {
    const std::string text = FormatTrafficLine(line);
    return AppendToFile(file, EndsWhole(file) ? text : "\n" + text, true);
}

std::vector<TrafficLine> ParseTrafficLines(std::string_view text) {
    std::vector<TrafficLine> lines;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (std::optional<TrafficLine> read = ParseLine(line)) {
            lines.push_back(std::move(*read));
        }
    }
    return lines;
}

std::vector<std::optional<InterfaceBytes>> MatchTraffic(const std::vector<LogEntry>& entries,
                                                        const std::vector<TrafficLine>& lines) {
    std::multimap<Moment, const TrafficLine*> unmatched;
    for (const TrafficLine& line : lines) {
        unmatched.emplace(MomentOf(line.when), &line);
    }
    std::vector<std::optional<InterfaceBytes>> traffic(entries.size());
    for (size_t i = 0; i < entries.size() && !unmatched.empty(); ++i) {
        const LogEntry& entry = entries[i];
        if (entry.values.kind != RecordKind::Session || !entry.Has(LogField::Date) ||
            !entry.Has(LogField::Time)) {
            continue;
        }
        auto [it, end] = unmatched.equal_range(MomentOf(entry.values.now));
        while (it != end && entry.Has(LogField::Name) &&
               it->second->setupName != entry.values.setupName) {
            ++it;
        }
        if (it != end) {
            traffic[i] = it->second->bytes;
            unmatched.erase(it);
        }
    }
    return traffic;
}

}  // namespace dialtally
