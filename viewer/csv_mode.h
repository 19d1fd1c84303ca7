#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "log/log_parser.h"

namespace dialtally {

// `dialtly --csv FILE`: every record of the files, in file order, as CSV on `out`. Records
// that cannot be read are counted on `err`. 0 when every file could be read, 1 when one could
// not be opened. Nothing reaches `out` when no file could be read, not even the header.
int WriteCsvOfFiles(const std::vector<std::filesystem::path>& files, const LogReadHints& hints,
                    std::ostream& out, std::ostream& err);

}  // namespace dialtally
