#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dialtally {

// The log file's name in a log mode: 0 "DQX10.LOG"; 1 "DQXPRIME.LOG" in prime time, else
// "DQXNOPRI.LOG"; any other "DQX10_01.LOG" ... "DQX10_32.LOG" by the setup's index (0-based).
std::string LogFileName(int32_t logMode, bool primeTime, int setupIndex);

// The log files of every mode that exist in the directory, in the order above.
std::vector<std::filesystem::path> ExistingLogFiles(const std::filesystem::path& directory);

}  // namespace dialtally
