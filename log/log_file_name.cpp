#include "log/log_file_name.h"

#include <cstdio>
#include <system_error>

#include "core/setup_table.h"

namespace dialtally {

std::string LogFileName(int32_t logMode, bool primeTime, int setupIndex) {
    if (logMode == 0) {
        return "DQX10.LOG";
    }
    if (logMode == 1) {
        return primeTime ? "DQXPRIME.LOG" : "DQXNOPRI.LOG";
    }
    char number[16];
    std::snprintf(number, sizeof number, "%2d", setupIndex + 1);
    if (number[0] == ' ') {
        number[0] = '0';
    }
    return std::string("DQX10_") + number + ".LOG";
}

std::vector<std::filesystem::path> ExistingLogFiles(const std::filesystem::path& directory) {
    std::vector<std::string> names{LogFileName(0, false, 0), LogFileName(1, true, 0),
                                   LogFileName(1, false, 0)};
    for (int setup = 0; setup < SetupTable::kMaxEntries; ++setup) {
        names.push_back(LogFileName(2, false, setup));
    }
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        std::error_code error;
        if (std::filesystem::is_regular_file(directory / name, error)) {
            files.push_back(directory / name);
        }
    }
    return files;
}

}  // namespace dialtally
