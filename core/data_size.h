#pragma once

#include <cstdint>
#include <string>

#include "platform/interface_counters.h"

namespace dialtally {

// A count of bytes as people read it, in units of 1024: "0 bytes", "1 byte", "1023 bytes",
// "1.0 KB", "1.5 MB", "2.3 GB", "1.1 TB", rounded to one decimal (half up); a figure that
// rounds to 1024 of a unit is written in the next.
std::string DataSizeText(uint64_t bytes);

// "received 1.5 MB, sent 200.0 KB": a line of the session display's tooltip.
std::string TrafficText(const InterfaceBytes& bytes);

}  // namespace dialtally
