#include "log/log_file_name.h"

#include <cstdio>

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

}  // namespace dialtally
