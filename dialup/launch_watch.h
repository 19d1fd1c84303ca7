#pragma once

#include <optional>

#include "platform/process_table.h"

namespace dialtally {

// The launch's side of the watch over a launched program; the tick moves it on from there
// (seen: timing starts; gone: timing stops).
class LaunchWatch {
  public:
    virtual ~LaunchWatch() = default;
    // The next successful start is the one to watch (state 1), whatever the watch did before.
    virtual void Arm() = 0;
    virtual bool Armed() const = 0;
    // An armed watch's start succeeded (state 2): watch `started`, or, when the started process
    // could not be seen, the process watched before.
    virtual void Launched(std::optional<ProcessIdentity> started) = 0;
};

}  // namespace dialtally
