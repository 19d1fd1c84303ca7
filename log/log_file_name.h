#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dialtally {

// The log file's name in a log mode: 0 "DQX10.LOG"; 1 "DQXPRIME.LOG" in prime time, else
// "DQXNOPRI.LOG"; any other "DQX10_01.LOG" ... "DQX10_32.LOG" by the setup's index (0-based).
std::string LogFileName(int32_t logMode, bool primeTime, int setupIndex);

}  // namespace dialtally
