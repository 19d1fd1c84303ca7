#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/append_file.h"
#include "log/log_parser.h"
#include "platform/interface_counters.h"
#include "platform/wall_clock.h"

namespace dialtally {

// What one session moved, as the traffic file beside its log keeps it. `when` and `setupName`
// are those of the session's log record, which the line is matched to.
struct TrafficLine {
    LocalTime when;
    std::string setupName;
    InterfaceBytes bytes;
};

// The traffic file beside a log file: "DQX10.LOG" keeps its traffic in "DQX10.LOG.TRAFFIC".
std::filesystem::path TrafficFileOf(const std::filesystem::path& logFile);

// One line: ISO date, time, bytes received, bytes sent and the setup's name, separated by
// tabs, the name last so that it may hold anything but a line end:
//   2026-12-22<TAB>10:05:00<TAB>1048576<TAB>52430<TAB>My ISP
std::string FormatTrafficLine(const TrafficLine& line);

// Appends the line whole and on the disk before it answers. A last line that a crash left
// without its end is ended first, so that it spoils no more than itself.
AppendResult AppendTrafficLine(const std::filesystem::path& file, const TrafficLine& line);

// The lines of a traffic file that read whole; any other line, and a last one without its end,
// is passed over.
std::vector<TrafficLine> ParseTrafficLines(std::string_view text);

// For each entry, the traffic of the line written with it: a session record that holds its
// date and time, matched by those and, when it holds one, its name; each line matches once,
// in file order. Nothing for every other entry.
std::vector<std::optional<InterfaceBytes>> MatchTraffic(const std::vector<LogEntry>& entries,
                                                        const std::vector<TrafficLine>& lines);

}  // namespace dialtally
