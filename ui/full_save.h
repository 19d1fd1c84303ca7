#pragma once

#include <QWidget>
#include <string>

#include "config/config_store.h"
#include "core/general_settings.h"
#include "core/setup_table.h"
#include "presenter/desktop_notices.h"
#include "ui/later_reports.h"

namespace dialtally {

// The report of a failed save, in a box and to the desktop. The store tells only of the first
// failure in a run, so the full save at the end asks here whether its failure has been told
// already.
class SaveFailureReport {
  public:
    SaveFailureReport(LaterReports& reports, DesktopNotices& notices)
        : reports_(reports), notices_(notices) {}

    void Tell(const std::string& message) {
        told_ = true;
        reports_.Report("CONFIGURATION NOT SAVED", message);
        notices_.SaveFailed(message);
    }
    bool Told() const { return told_; }
    void Forget() { told_ = false; }

  private:
    LaterReports& reports_;
    DesktopNotices& notices_;
    bool told_ = false;
};

// The full save of settings and setups as the program ends, once per run. A failure is said
// on standard error and, unless the store has said it already, in a message box and to the
// desktop.
class FullSave {
  public:
    struct Parts {
        ConfigStore& store;
        SaveFailureReport& failure;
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
