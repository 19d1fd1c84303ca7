#pragma once

#include <cstdint>

#include "dialup/remote_access_codes.h"

namespace dialtally {

// What a call of the remote-access service gives: its value, or the code that says why not.
template <class T>
struct RasResult {
    uint32_t error = ras::kSuccess;
    T value{};

    bool ok() const { return error == ras::kSuccess; }
    static RasResult Failed(uint32_t code) { return RasResult{code, T{}}; }
};

}  // namespace dialtally
