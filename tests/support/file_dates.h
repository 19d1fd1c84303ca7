#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <filesystem>

#include "platform/wall_clock.h"

namespace dialtally::testing {

// A local date and time as seconds since the epoch, as the program's own clock reads it.
inline int64_t LocalEpochSeconds(const LocalTime& t) {
    std::tm tm = TmOf(t);
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

// Gives the file the modification time it would have had when written at `seconds`.
inline bool SetModified(const std::filesystem::path& file, int64_t seconds) {
    const timespec times[2] = {{static_cast<time_t>(seconds), 0},
                               {static_cast<time_t>(seconds), 0}};
    return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

}  // namespace dialtally::testing
