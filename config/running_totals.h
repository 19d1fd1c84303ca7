#pragma once

#include "config/config_store.h"
#include "config/setup_sections.h"
#include "core/setup_table.h"

namespace dialtally {

// Writes a setup's running totals each time a session ends, so that a crash or a power cut
// loses no finished session.
class RunningTotalsRecorder {
  public:
    RunningTotalsRecorder(ConfigStore& store, const SetupTable& setups)
        : store_(store), setups_(setups) {}

    // False when the file could not be written.
    bool Write(int index) {
        // The placeholder is never stored; it becomes a setup only through the Edit sheet.
        if (setups_.IsPlaceholder(index)) {
            return true;
        }
        WriteSessionEndTotals(store_.Document(), setups_.Entry(index), index);
        return store_.Save();
    }

  private:
    ConfigStore& store_;
    const SetupTable& setups_;
};

}  // namespace dialtally
