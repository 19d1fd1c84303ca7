#pragma once

#include "config/config_store.h"
#include "config/setup_sections.h"
#include "core/engine_hooks.h"
#include "core/setup_table.h"

namespace dialtally {

// Writes the current setup's running totals each time a session ends, so that a crash or a
// power cut loses no finished session.
class RunningTotalsRecorder final : public SessionRecorder {
  public:
    RunningTotalsRecorder(ConfigStore& store, const SetupTable& setups)
        : store_(store), setups_(setups) {}

    void RecordSessionEnd() override {
        // The placeholder is never stored; it becomes a setup only through the Edit sheet.
        if (setups_.IsPlaceholder(setups_.CurrentSetup())) {
            return;
        }
        WriteSessionEndTotals(store_.Document(), setups_.Current(), setups_.CurrentSetup());
        store_.Save();
    }
    void RecordReset() override {}
    void SetupChanged() override {}

  private:
    ConfigStore& store_;
    const SetupTable& setups_;
};

}  // namespace dialtally
