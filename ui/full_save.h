#pragma once

#include <QWidget>
#include <string>

#include "config/config_store.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "ui/later_reports.h"

namespace dialtally {

// The store's own report of a failed save. The store tells only of the first failure in a
// run, so the full save at the end asks here whether its failure has been told already.
class SaveFailureReport {
  public:
    explicit SaveFailureReport(LaterReports& reports) : reports_(reports) {}

    void Tell(const std::string& message) {
        told_ = true;
        reports_.Report("CONFIGURATION NOT SAVED", message);
    }
    bool Told() const { return told_; }
    void Forget() { told_ = false; }

  private:
    LaterReports& reports_;
    bool told_ = false;
};

// The full save of settings and setups as the program ends, once per run. A failure is said
// on standard error and, unless the store has said it already, in a message box.
class FullSave {
  public:
    struct Parts {
        ConfigStore& store;
        SaveFailureReport& failure;
        LaterReports& reports;
        const QWidget& window;
        const GeneralSettings& settings;
        const SetupTable& setups;
    };
    explicit FullSave(Parts parts) : parts_(parts) {}

    // False when it failed, now or at the run before.
    bool Run();
    bool Done() const { return state_ != State::NotRun; }
    bool Failed() const { return state_ == State::Failed; }

  private:
    enum class State { NotRun, Saved, Failed };

    Parts parts_;
    State state_ = State::NotRun;
};

}  // namespace dialtally
