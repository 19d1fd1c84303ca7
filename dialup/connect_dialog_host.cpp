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
      keeper_(
          parts.keyring,
          Scrambler(parts.settings.Settings().ScrambleKey, parts.settings.Settings().ScrambleMask),
          [this] { PostKeyringNotice(); }),
      dialSettings_(parts.settings, parts.setups, keeper_, parts.store) {}

ConnectOutcome ConnectDialogHost::OpenConnectDialog(const std::string& entry, int32_t autoDial,
                                                    std::function<void()> connected) {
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
                              },
                              std::move(connected)});
    const OpenDialog open(dialog);
    activity.Shown(open);
    const bool ended = dialog.exec() == QDialog::Accepted;
    activity.Closed();
    noticeDue_ = true;
    PostKeyringNotice();
    return {ended && dialog.Connected(), dialog.AutoDial()};
}

void ConnectDialogHost::PostKeyringNotice() {
    QMetaObject::invokeMethod(
        &posts_, [this] { TellOfMissingKeyring(); }, Qt::QueuedConnection);
}

void ConnectDialogHost::TellOfMissingKeyring() {
    if (!noticeDue_ || parts_.activity.Open() || !keeper_.Idle()) {
        return;
    }
    noticeDue_ = false;
    if (keeper_.TakeNoKeyringNotice()) {
        parts_.boxes.Show("NO KEYRING",
                          "No desktop keyring answered. Dial-up passwords are kept for this run "
                          "only, or, where Save Password is ticked, scrambled in the configuration "
                          "file.",
                          BoxIcon::Information);
    }
}

}  // namespace dialtally
