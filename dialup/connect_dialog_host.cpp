#include "dialup/connect_dialog_host.h"

#include "dialup/connect_dialog.h"
#include "dialup/dial_settings_dialog.h"
#include "platform/qt/qt_window_timers.h"

namespace dialtally {

namespace {

// The open dialog as the activity asks it.
class OpenDialog final : public ConnectDialogState {
  public:
    explicit OpenDialog(const CConnectDlg& dialog) : dialog_(dialog) {}
    bool ConnectDialogActive() const override { return dialog_.ConnectDialogActive(); }

  private:
    const CConnectDlg& dialog_;
};

}  // namespace

ConnectDialogHost::ConnectDialogHost(Parts parts)
    : parts_(parts),
      keeper_(parts.keyring, Scrambler(parts.settings.Settings().ScrambleKey,
                                       parts.settings.Settings().ScrambleMask)),
      dialSettings_(parts.settings, parts.setups, keeper_, parts.store, parts.boxes) {}

ConnectOutcome ConnectDialogHost::OpenConnectDialog(const std::string& entry, int32_t autoDial) {
    ConnectDialogActivity& activity = parts_.activity;
    if (activity.Open()) {
        return {false, autoDial};
    }
    activity.Opening();
    MessageBoxes& boxes = parts_.boxes;
    QtWindowTimers timers;
    CConnectDlg dialog(
        &parts_.parent, entry, autoDial,
        ConnectDialogServices{parts_.remoteAccess, parts_.carrier, timers, boxes, dialSettings_,
                              [&boxes](QWidget* parent, const DialSettings& values) {
                                  CDialSettingsDlg settings(parent, values, boxes);
                                  return settings.Run();
                              }});
    const OpenDialog open(dialog);
    activity.Shown(open);
    const bool ended = dialog.exec() == QDialog::Accepted;
    activity.Closed();
    return {ended && dialog.Connected(), dialog.AutoDial()};
}

}  // namespace dialtally
