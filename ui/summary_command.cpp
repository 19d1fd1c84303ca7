#include "ui/summary_command.h"

#include "log/log_date.h"
#include "log/log_file_name.h"
#include "log/log_parser.h"
#include "log/pace_history.h"
#include "settings/summary_dialog.h"

namespace dialtally {

void SummaryCommand::Run() {
    CSummaryDlg summary(&parts_.window, SummaryOf(parts_.account, parts_.carrier.ConnectSpeedText(),
                                                  parts_.traffic.Moved()));
    DesktopProfile& profile = parts_.desktopProfile;
    const DateStyle date = MakeDateStyle(profile.ProfileString("Intl", "sDate"),
                                         profile.ProfileString("Intl", "sShortDate"));
    const SetupTable& setups = parts_.setups;
    if (const std::optional<std::string> forecast = PaceForecastOfFiles(
            ExistingLogFiles(parts_.paths.programDir), MakeReadHints(parts_.settings.LogOpt, date),
            parts_.recorder.SetupName(setups.CurrentSetup()), setups.Current(),
            parts_.account.LiveTotal(), parts_.wallClock.LocalNow(), date)) {
        summary.setToolTip(QString::fromStdString(*forecast));
    }
    summary.exec();
}

}  // namespace dialtally
