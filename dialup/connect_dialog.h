#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>
#include <string>

#include "dialogkit/control.h"
#include "dialup/carrier_detector.h"
#include "dialup/connect_progress.h"
#include "dialup/dial_settings.h"
#include "dialup/remote_access.h"
#include "platform/message_boxes.h"
#include "platform/window_timers.h"

namespace dialtally {

// Opens the dial settings over `parent` with `values`: the values after OK, nothing after
// Cancel.
using DialSettingsEditor =
    std::function<std::optional<DialSettings>(QWidget* parent, const DialSettings& values)>;

// What the connect dialog works with. The timers are the dialog's own: it kills them when it
// ends. `connected` is told at the instant the connection is up, before the dialog stores
// anything or ends.
struct ConnectDialogServices {
    RemoteAccess& remoteAccess;
    CarrierDetector& carrier;
    WindowTimers& timers;
    MessageBoxes& boxes;
    DialSettingsStore& store;
    DialSettingsEditor editSettings;
    std::function<void()> connected;
};

// Connecting To: dials a dial-up entry with the setup's credentials, shows the call's progress,
// redials after the failures worth a retry, and ends once the connection is up. It alone sets
// the carrier detector's connection handle: each call's when the call starts, none when it
// fails or is cancelled.
// It opens at once. Until the keyring has answered for the credentials the status line says so,
// Dial and Settings wait greyed (there is nothing to dial with or edit yet), and the auto-dial
// decision waits too.
// Exit and an established connection end it with the OK result after storing the settings (none
// before they were loaded); Escape and the close box end it with the cancel result, storing
// nothing and leaving a call in progress alone.
class CConnectDlg final : public QDialog,
                          public ControlsByNumber<CConnectDlg>,
                          private TimerListener {
    Q_OBJECT
  public:
    CConnectDlg(QWidget* parent, std::string entryName, int32_t autoDial,
                ConnectDialogServices services);
    ~CConnectDlg() override;

    // From opening until the dialog ends, however it ends.
    bool ConnectDialogActive() const { return active_; }
    // After the OK result: a connection is up.
    bool Connected() const { return connected_; }
    // The auto-dial flag as Settings may have changed it, for the caller to keep.
    int32_t AutoDial() const { return values_.AutoDial; }
    bool Dialing() const { return dialing_; }

    void reject() override;

  protected:
    bool event(QEvent* event) override;

  private:
    void OnTimer(int id) override;
    void Loaded(DialSettings values);
    void AutoDialDecision();
    void RedialTick();
    void DialButton();
    void Dial();
    void CancelCall();
    void OnDialEvent(DialState state, DialError error);
    bool ReportFailure(DialError error);
    void ClosingStep();
    void OpenSettings();
    void HangUpCall();
    void Finish();

    void ShowIcon(bool dialing);
    void SetStatus(const std::string& text);
    void SetStatusColour(StatusColour colour);
    void SetDialText(const char* text);
    void ShowCountdown(int secondsLeft);
    std::string ErrorText(DialError error) const;
    bool HasCredentials() const { return !values_.UserName.empty() && !values_.Password.empty(); }

    std::string entryName_;
    ConnectDialogServices services_;
    DialSettings values_;
    QFont titleFont_;
    bool active_ = false;
    bool loaded_ = false;
    bool decisionDue_ = false;
    bool credentialsPresent_ = false;
    bool dialing_ = false;
    bool connected_ = false;
    bool closing_ = false;
    int redialCount_ = 0;
    std::string errorText_;
};

}  // namespace dialtally
