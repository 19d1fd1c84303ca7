#include "log/log_csv.h"

#include <cstdio>

namespace dialtally {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Seconds(int32_t tenths) {
    // Rounded as the duration text rounds them.
    const int64_t magnitude = tenths < 0 ? -int64_t{tenths} : tenths;
    const int64_t seconds = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
    return std::to_string(tenths < 0 ? -seconds : seconds);
}

std::string IsoDate(const LocalTime& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year + 1900, t.month + 1, t.mday);
    return text;
}

std::string ClockTime(const LocalTime& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

}  // namespace

std::string CsvField(std::string_view text) {
    // A spreadsheet takes a cell that begins so for a formula and runs it when the file is
    // opened; after an apostrophe it shows the text as it is.
    const bool formulaLike =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    std::string cell;
    cell.reserve(text.size() + 1);
    if (formulaLike) {
        cell += '\'';
    }
    cell += text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string out = "\"";
    for (const char c : cell) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
    return out;
}

void WriteCsvHeader(std::ostream& out) {
    out << "kind,date,time,setup,session_seconds,total_seconds,prime_seconds,today_seconds,calls,"
           "received_bytes,sent_bytes"
        << kLineEnd;
}

void WriteCsvRow(std::ostream& out, const LogEntry& entry,
                 const std::optional<InterfaceBytes>& traffic) {
    const LogRecordValues& v = entry.values;
    const auto field = [&](LogField f, const std::string& text) {
        out << ',' << (entry.Has(f) ? text : std::string());
    };
    out << (v.kind == RecordKind::Session ? "session" : "reset");
    field(LogField::Date, IsoDate(v.now));
    field(LogField::Time, ClockTime(v.now));
    field(LogField::Name, CsvField(v.setupName));
    field(LogField::Session, Seconds(v.session));
    field(LogField::Total, Seconds(v.total));
    field(LogField::Prime, v.primeEnabled ? Seconds(v.prime) : std::string());
    field(LogField::Today, Seconds(v.today));
    field(LogField::Calls, std::to_string(v.calls));
    if (traffic) {
        out << ',' << traffic->received << ',' << traffic->sent;
    } else {
        out << ",,";
    }
    out << kLineEnd;
}

}  // namespace dialtally
