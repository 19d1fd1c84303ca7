#pragma once

#include "dialup/remote_access_codes.h"

namespace dialtally {

// What a call of the remote-access service gives: its value, or the error that says why not.
template <class T>
struct RasResult {
    DialError error = DialError::None;
    T value{};

    bool ok() const { return error == DialError::None; }
    static RasResult Failed(DialError error) { return RasResult{error, T{}}; }
};

}  // namespace dialtally
