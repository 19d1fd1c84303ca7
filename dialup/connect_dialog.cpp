#include "dialup/connect_dialog.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include "config/text_encoding.h"
#include "dialup/connect_dialog_ids.h"
#include "dialup/connect_dialog_layout.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/qt_text.h"

namespace dialtally {

using namespace connect_dialog;

namespace {

constexpr int kTitleCellHeight = 36;
constexpr int kSpeedTextLimit = 31;
constexpr std::string_view kUnknownSpeed = "Unknown";
constexpr std::string_view kAskingTheKeyring = "Asking The Keyring";

QColor ColourOf(StatusColour colour) {
    switch (colour) {
        case StatusColour::Black:
            return {0, 0, 0};
        case StatusColour::Blue:
            return {0, 0, 255};
        case StatusColour::Teal:
            return {64, 128, 128};
        case StatusColour::Red:
            return {255, 0, 0};
    }
    return {0, 0, 0};
}

void SetTextColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

}  // namespace

CConnectDlg::CConnectDlg(QWidget* parent, std::string entryName, int32_t autoDial,
                         ConnectDialogServices services)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      entryName_(std::move(entryName)),
      services_(std::move(services)),
      titleFont_(BoldDisplayFont(kTitleCellHeight)) {
    BuildDialog(*this, Layout());
    connect(Control<QPushButton>(kDial), &QPushButton::clicked, this, &CConnectDlg::DialButton);
    connect(Control<QPushButton>(kSettings), &QPushButton::clicked, this,
            &CConnectDlg::OpenSettings);
    connect(Control<QPushButton>(kExit), &QPushButton::clicked, this, &CConnectDlg::ClosingStep);

    active_ = true;
    auto* title = Control<QLabel>(kEntryName);
    title->setFont(titleFont_);
    SetTextColour(*title, ColourOf(StatusColour::Blue));
    title->setText(Qs(entryName_));
    values_.AutoDial = autoDial;
    services_.store.Load([dialog = QPointer<CConnectDlg>(this)](DialSettings values) {
        if (!dialog.isNull()) {
            dialog->Loaded(std::move(values));
        }
    });
    if (!loaded_) {
        SetStatus(std::string(kAskingTheKeyring));
        for (const int button : {kDial, kSettings}) {
            Control<QPushButton>(button)->setEnabled(false);
        }
    }
    services_.timers.SetTimer(kAutoDialTimer, kAutoDialDelayMs, *this);
}

void CConnectDlg::Loaded(DialSettings values) {
    if (!active_ || closing_) {
        return;
    }
    const int32_t autoDial = values_.AutoDial;
    values_ = std::move(values);
    values_.AutoDial = autoDial;
    credentialsPresent_ = HasCredentials();
    loaded_ = true;
    for (const int button : {kDial, kSettings}) {
        Control<QPushButton>(button)->setEnabled(true);
    }
    SetStatus("");
    if (decisionDue_) {
        // From the dialog's own event loop: the decision may open Settings, which is not to run
        // inside the keyring's answer.
        QMetaObject::invokeMethod(this, &CConnectDlg::AutoDialDecision, Qt::QueuedConnection);
    }
}

CConnectDlg::~CConnectDlg() {
    Finish();
}

void CConnectDlg::Finish() {
    active_ = false;
    services_.timers.KillTimer(kAutoDialTimer);
    services_.timers.KillTimer(kRedialTimer);
}

void CConnectDlg::reject() {
    Finish();
    QDialog::reject();
}

void CConnectDlg::OnTimer(int id) {
    if (id == kAutoDialTimer) {
        services_.timers.KillTimer(kAutoDialTimer);
        if (loaded_) {
            AutoDialDecision();
        } else {
            decisionDue_ = true;
        }
    } else if (id == kRedialTimer) {
        RedialTick();
    }
}

void CConnectDlg::AutoDialDecision() {
    if (!active_ || closing_) {
        return;
    }
    // An entry that logs on without a user name and password dials with whatever there is.
    if (credentialsPresent_ || !services_.remoteAccess.NeedsCredentials(entryName_)) {
        if (values_.AutoDial != 0) {
            Dial();
        }
        return;
    }
    OpenSettings();
    if (values_.AutoDial != 0 && HasCredentials()) {
        Dial();
    }
}

void CConnectDlg::OpenSettings() {
    if (std::optional<DialSettings> edited = services_.editSettings(this, values_)) {
        values_ = std::move(*edited);
    }
}

void CConnectDlg::RedialTick() {
    ++redialCount_;
    if (redialCount_ > values_.RedialSecs) {
        services_.timers.KillTimer(kRedialTimer);
        DialButton();
        return;
    }
    ShowCountdown(values_.RedialSecs - redialCount_);
}

void CConnectDlg::DialButton() {
    if (dialing_) {
        CancelCall();
    } else {
        Dial();
    }
}

void CConnectDlg::CancelCall() {
    SetStatusColour(StatusColour::Red);
    SetStatus("Cancelling Call");
    HangUpCall();
    SetStatusColour(StatusColour::Black);
    SetDialText("Dial");
    SetStatus("");
    dialing_ = false;
}

void CConnectDlg::Dial() {
    SetStatusColour(StatusColour::Black);
    services_.timers.KillTimer(kRedialTimer);
    setWindowTitle(QStringLiteral("Connecting To:"));
    const DialParams params{entryName_, "", "*", values_.UserName, values_.Password, "*"};
    CarrierDetector& carrier = services_.carrier;
    carrier.SetConnection(kNoConnection, carrier.ConnectSpeedText());
    SetDialText("Cancel");
    ShowIcon(true);
    dialing_ = true;
    const RasResult<ConnectionHandle> call = services_.remoteAccess.Dial(params, this);
    if (call.ok()) {
        carrier.SetConnection(call.value, carrier.ConnectSpeedText());
        return;
    }
    services_.boxes.Show("DIAL ERROR", ErrorText(call.error), BoxIcon::Stop);
    SetDialText("Dial");
    SetStatus("");
    ShowIcon(false);
    dialing_ = false;
}

void CConnectDlg::HangUpCall() {
    CarrierDetector& carrier = services_.carrier;
    if (carrier.Connection() != kNoConnection) {
        services_.remoteAccess.HangUp(carrier.Connection());
    }
    carrier.SetConnection(kNoConnection, carrier.ConnectSpeedText());
    ShowIcon(false);
}

bool CConnectDlg::event(QEvent* event) {
    // A step that arrives after Escape or the close box belongs to nobody here.
    if (event->type() == DialEvent::Kind() && active_ && !closing_) {
        const auto* step = static_cast<const DialEvent*>(event);
        OnDialEvent(step->State(), step->Error());
    }
    return QDialog::event(event);
}

void CConnectDlg::OnDialEvent(DialState state, DialError error) {
    const bool redialing = error != DialError::None && ReportFailure(error);
    const ProgressLine line = ProgressOf(state);
    SetStatusColour(line.colour);
    if (state == DialState::Connected) {
        dialing_ = false;
        ClosingStep();
    } else if (state == DialState::Disconnected) {
        errorText_ = ErrorText(error);
        ShowIcon(false);
    }
    if (!redialing) {
        SetStatus(line.text);
    }
}

// A failed call: either the countdown to the next one starts, or the user is told. True when the
// failure is worth a retry, so that the countdown keeps the status line.
bool CConnectDlg::ReportFailure(DialError error) {
    HangUpCall();
    const bool redialable = IsRedialable(error);
    errorText_ = ErrorText(error);
    if (redialable && values_.RedialEnable != 0) {
        setWindowTitle(Qs(errorText_));
        services_.timers.SetTimer(kRedialTimer, kRedialPeriodMs, *this);
        SetStatusColour(StatusColour::Red);
        redialCount_ = 0;
        ShowCountdown(values_.RedialSecs);
    } else {
        services_.boxes.Show("CONNECT ERROR", errorText_, BoxIcon::Stop);
        SetStatus("");
    }
    dialing_ = false;
    SetDialText("Dial");
    return redialable;
}

void CConnectDlg::ClosingStep() {
    // What the connection's start sets going runs with the windows alive: nothing starts
    // meanwhile.
    if (closing_) {
        return;
    }
    closing_ = true;
    for (const int button : {kDial, kSettings, kExit}) {
        Control<QPushButton>(button)->setEnabled(false);
    }
    services_.timers.KillTimer(kRedialTimer);
    if (dialing_) {
        HangUpCall();
        dialing_ = false;
    }
    CarrierDetector& carrier = services_.carrier;
    const ConnectionHandle handle = carrier.Connection();
    const RasResult<ConnectionStatus> status =
        handle != kNoConnection ? services_.remoteAccess.GetConnectStatus(handle)
                                : RasResult<ConnectionStatus>::Failed(DialError::InvalidHandle);
    connected_ = status.ok() && status.value.state == DialState::Connected;
    if (connected_) {
        // There is no window of the platform's own to hide here; the service tells the speed.
        const std::string& speed = status.value.speed;
        carrier.SetConnection(
            handle,
            std::string(speed.empty() ? kUnknownSpeed : CutToCharacters(speed, kSpeedTextLimit)));
    } else {
        carrier.SetConnection(kNoConnection, carrier.ConnectSpeedText());
    }
    // The time on line counts from here, however long the keyring takes with what follows.
    if (connected_ && services_.connected) {
        services_.connected();
    }
    if (loaded_) {
        services_.store.Store(values_);
    }
    Finish();
    done(QDialog::Accepted);
}

void CConnectDlg::ShowIcon(bool dialing) {
    Control<QLabel>(kStatusIcon)->setPixmap(ResourceImage(dialing ? kDialingIcon : kIdleIcon));
}

void CConnectDlg::SetStatus(const std::string& text) {
    Control<QLabel>(kStatusLine)->setText(Qs(text));
}

void CConnectDlg::SetStatusColour(StatusColour colour) {
    SetTextColour(*Control<QLabel>(kStatusLine), ColourOf(colour));
}

void CConnectDlg::SetDialText(const char* text) {
    Control<QPushButton>(kDial)->setText(QString::fromLatin1(text));
}

void CConnectDlg::ShowCountdown(int secondsLeft) {
    SetStatus("Pausing For Redial - " + std::to_string(secondsLeft) + " Secs");
}

std::string CConnectDlg::ErrorText(DialError error) const {
    std::string text;
    if (!services_.remoteAccess.ErrorString(error, text)) {
        text = "Error " + std::to_string(NumberOf(error));
    }
    return FormatDialError(text);
}

}  // namespace dialtally
