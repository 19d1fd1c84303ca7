#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "log/log_parser.h"
#include "platform/interface_counters.h"

namespace dialtally {

// Records as comma-separated values (RFC 4180: CRLF line ends, fields with commas, quotes or
// line breaks quoted, quotes doubled), UTF-8, one row per record after a header row. Dates are
// ISO (1996-05-17), durations whole seconds; an item the record does not hold, and a prime
// time written as not available, is an empty field. The last two fields are the bytes the
// session received and sent, empty when its traffic is not known.
void WriteCsvHeader(std::ostream& out);
void WriteCsvRow(std::ostream& out, const LogEntry& entry,
                 const std::optional<InterfaceBytes>& traffic);

// One text cell: a text that a spreadsheet would take for a formula (one that begins with "=",
// "+", "-", "@", a tab or a carriage return) gets a leading apostrophe, then the cell is quoted
// as RFC 4180 asks. The numbers of a row are written as numbers, negative ones included.
std::string CsvField(std::string_view text);

}  // namespace dialtally
