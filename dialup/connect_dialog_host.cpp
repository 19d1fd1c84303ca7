#include "dialup/connect_dialog_host.h"

#include "dialup/connect_dialog.h"
#include "dialup/dial_settings_dialog.h"
#include "platform/qt/qt_window_timers.h"

namespace dialtally {

ConnectDialogHost::ConnectDialogHost(Parts parts)
    : parts_(parts),
      keeper_(parts.keyring, Scrambler(parts.settings.Settings().ScrambleKey,
                                       parts.settings.Settings().ScrambleMask)),
      dialSettings_(parts.settings, parts.setups, keeper_, parts.store, parts.boxes) {}

ConnectOutcome ConnectDialogHost::OpenConnectDialog(const std::string& entry, int32_t autoDial) {
    if (running_) {
        return {false, autoDial};
    }
    running_ = true;
    MessageBoxes& boxes = parts_.boxes;
    QtWindowTimers timers;
    CConnectDlg dialog(
        &parts_.parent, entry, autoDial,
        ConnectDialogServices{parts_.remoteAccess, parts_.carrier, timers, boxes, dialSettings_,
                              [&boxes](QWidget* parent, const DialSettings& values) {
                                  CDialSettingsDlg settings(parent, values, boxes);
                                  return settings.Run();
                              }});
    open_ = &dialog;
    const bool ended = dialog.exec() == QDialog::Accepted;
    open_ = nullptr;
    running_ = false;
    return {ended && dialog.Connected(), dialog.AutoDial()};
}

bool ConnectDialogHost::ConnectDialogActive() const {
    // While it opens, the dialog is not known here yet but already counts as open.
    return running_ && (open_ == nullptr || open_->ConnectDialogActive());
}

}  // namespace dialtally
