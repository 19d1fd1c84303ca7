#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/program_paths.h"
#include "core/setup_entry.h"
#include "log/log_date.h"
#include "log/log_parser.h"

namespace dialtally {

// What the viewer reads and how: the log files, and the item set and date order the meter
// writes them with (its LogOpt, the user's short-date picture).
struct ViewerSource {
    std::filesystem::path programDir;
    std::vector<std::filesystem::path> files;
    LogReadHints hints;
    DateStyle dates;
    // The meter's current setup as its configuration file last saved it, for the pace
    // forecast; none without a configuration file.
    struct Setup {
        std::string title;
        SetupEntry entry;
    };
    std::optional<Setup> currentSetup;
};

// The program directory is the meter's, whose program lies beside the viewer. With no log
// path, the log files of every mode in that directory are read. The meter may hand over a
// path with blanks in several words; they are joined again.
ViewerSource ResolveViewerSource(const std::filesystem::path& viewerExecutable,
                                 const std::vector<std::string>& logPathWords,
                                 const EnvironmentLookup& environment, const LocalTime& today);

}  // namespace dialtally
