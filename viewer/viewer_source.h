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
    std::filesystem::path configFile;
    std::vector<std::filesystem::path> files;
    LogReadHints hints;
    DateStyle dates;
    // The meter's current setup as its configuration file saves it, for the pace forecast.
    struct Setup {
        std::string title;
        SetupEntry entry;
    };
};

// The current setup as the configuration file holds it now, read afresh: the meter saves the
// running totals at every session's end. Nothing when there is no configuration file.
std::optional<ViewerSource::Setup> ReadCurrentSetup(const std::filesystem::path& configFile,
                                                    const LocalTime& today);

// The program directory is the meter's, whose program lies beside the viewer. With no log
// path, the log files of every mode in that directory are read. The meter may hand over a
// path with blanks in several words; they are joined again.
ViewerSource ResolveViewerSource(const std::filesystem::path& viewerExecutable,
                                 const std::vector<std::string>& logPathWords,
                                 const EnvironmentLookup& environment);

}  // namespace dialtally
