#pragma once

#include <QWidget>

#include "config/program_paths.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "dialup/carrier_detector.h"
#include "log/session_log_recorder.h"
#include "log/session_traffic.h"
#include "platform/desktop_profile.h"
#include "platform/wall_clock.h"

namespace dialtally {

// The Connection Summary dialog, from the menu and at the end of the program, with the
// forecast of when the warning or the time left will be reached at the pace of the log.
class SummaryCommand {
  public:
    struct Parts {
        QWidget& window;
        const SessionAccount& account;
        const CarrierDetector& carrier;
        const GeneralSettings& settings;
        const SetupTable& setups;
        const SessionLogRecorder& recorder;
        const SessionTraffic& traffic;
        DesktopProfile& desktopProfile;
        WallClock& wallClock;
        const ProgramPaths& paths;
    };
    explicit SummaryCommand(Parts parts) : parts_(parts) {}

    void Run();

  private:
    Parts parts_;
};

}  // namespace dialtally
