#pragma once

#include <string>
#include <string_view>

#include "dialup/remote_access_codes.h"

namespace dialtally {

// The colours of the connect dialog's status line.
enum class StatusColour { Black = 0, Blue = 1, Teal = 2, Red = 3 };

// What the status line says of a step of a call.
struct ProgressLine {
    std::string text;
    StatusColour colour;
};

// The status line for the connection state a call reached. The connected and disconnected
// states carry no text of their own: the dialog is ending, or has just formatted the error.
ProgressLine ProgressOf(DialState state);

// A platform error text as the dialog shows it: every word capitalised, underscores as blanks,
// and a leading "error " word as "ERROR:" ("ERROR_LINE_BUSY" gives "ERROR:Line Busy"); the
// detail behind the service's own text (see WithErrorDetail) stays as it was written.
std::string FormatDialError(std::string_view platformText);

inline constexpr std::size_t kDialErrorTextLimit = 254;

}  // namespace dialtally
