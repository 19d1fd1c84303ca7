#pragma once

#include <QObject>
#include <QWidget>

#include "config/config_store.h"
#include "dialup/carrier_detector.h"
#include "dialup/connect_dialog_activity.h"
#include "dialup/connect_dialog_opener.h"
#include "dialup/dial_password_keeper.h"
#include "dialup/remote_access.h"
#include "dialup/setup_dial_settings.h"
#include "platform/message_boxes.h"
#include "platform/secret_store.h"

namespace dialtally {

// Opens the connect dialog over the main window for the current setup, with the setup's
// credentials from the keyring and the file, and keeps the dialog's activity up to date while
// it is open. One keyring and one password keeper serve the whole run; the keyring is the
// program's.
//
// A keyring that never answered is told of once in the run, after a connect dialog has ended and
// once nothing waits for the keyring: never over the dialog, nor while the keyring may be asking
// the user something.
class ConnectDialogHost final : public ConnectDialogOpener {
  public:
    struct Parts {
        QWidget& parent;
        SettingsModel& settings;
        SetupTable& setups;
        ConfigStore& store;
        RemoteAccess& remoteAccess;
        CarrierDetector& carrier;
        MessageBoxes& boxes;
        SecretStore& keyring;
        ConnectDialogActivity& activity;
    };
    explicit ConnectDialogHost(Parts parts);

    // A second request while the dialog is open is refused.
    ConnectOutcome OpenConnectDialog(const std::string& entry, int32_t autoDial,
                                     std::function<void()> connected) override;
    // The dial-up passwords, which follow their setups when the setups are edited.
    DialPasswordKeeper& PasswordKeeper() { return keeper_; }

  private:
    // From the event loop, not inside a keyring's answer or the Launch command.
    void PostKeyringNotice();
    void TellOfMissingKeyring();

    Parts parts_;
    DialPasswordKeeper keeper_;
    SetupDialSettings dialSettings_;
    // What is posted for later goes with the host.
    QObject posts_;
    bool noticeDue_ = false;
};

}  // namespace dialtally
