#include "ui/main_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/counter.h"
#include "core/version.h"
#include "dialup/remote_access.h"
#include "platform/dialog_font.h"
#include "platform/dialog_template.h"
#include "ui/about_dialog.h"
#include "ui/main_dialog_ids.h"
#include "ui/main_dialog_layout.h"
#include "ui/time_display.h"

namespace dialtally {

using namespace main_dialog;

namespace {

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kCarrierOnBitmap = 6001;
constexpr int kCarrierOffBitmap = 20011;
constexpr int kPrimeOnBitmap = 6002;
constexpr int kPrimeOffBitmap = 6003;
constexpr int kLampWidth = 15;
constexpr int kLampHeight = 10;
// Icons by kind: plain, prime time off, prime time on, warning.
constexpr std::array kIcons{4002, 3000, 3001, 3002};

}  // namespace

CMainDlg::CMainDlg(GeneralSettings& settings, SetupTable& setups)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      setups_(setups) {
    setObjectName(QStringLiteral("MAINDLG"));
    setFont(DialogFont());
    BuildControls();
    ComputeLampRects();
    SetNormalTitle();
    iconKind_ = 0;
    setWindowIcon(QIcon(ResourceImage(kIcons[0])));
}

void CMainDlg::BuildControls() {
    const QFont displayFont = BoldDisplayFont(24);
    controls_ =
        BuildDialog(*this, Controls(), kWidthUnits, kHeightUnits,
                    [this, &displayFont](const ControlSpec& row, QWidget* parent) -> QWidget* {
                        if (row.id != kLeftDisplay && row.id != kRightDisplay) {
                            return nullptr;
                        }
                        auto* display = new TimeDisplay(Qs(row.text), parent, [this] {
                            return engine_ != nullptr && !engine_->State().HiddenMode &&
                                   engine_->CheckWarnings();
                        });
                        display->setFont(displayFont);
                        return display;
                    });
    setupList_ = static_cast<QComboBox*>(controls_.at(kSetupList));
    startStop_ = static_cast<QPushButton*>(controls_.at(kStartStop));
    launch_ = static_cast<QPushButton*>(controls_.at(kLaunch));
    leftBox_ = static_cast<QGroupBox*>(controls_.at(kLeftBox));
    rightBox_ = static_cast<QGroupBox*>(controls_.at(kRightBox));
    leftDisplay_ = static_cast<TimeDisplay*>(controls_.at(kLeftDisplay));
    rightDisplay_ = static_cast<TimeDisplay*>(controls_.at(kRightDisplay));
    // Clicks on the boxes and their texts belong to the dialog, which decides what they mean.
    for (QWidget* w : findChildren<QGroupBox*>()) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QWidget* w : findChildren<QLabel*>()) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ConnectCommands();
}

void CMainDlg::ConnectCommands() {
    const auto button = [this](int id) { return static_cast<QAbstractButton*>(controls_.at(id)); };
    connect(startStop_, &QPushButton::clicked, this, [this] { engine_->StartStopCommand(); });
    connect(button(kClose), &QAbstractButton::clicked, this, &CMainDlg::ExitCommand);
    connect(button(kHelp), &QAbstractButton::clicked, this, &CMainDlg::HelpRequested);
    connect(button(kAbout), &QAbstractButton::clicked, this, &CMainDlg::ShowAbout);
    connect(button(kPin), &QAbstractButton::clicked, this, [this] { SetStayOnTop(true); });
    connect(button(kPinned), &QAbstractButton::clicked, this, [this] { SetStayOnTop(false); });
    connect(setupList_, &QComboBox::activated, this,
            [this](int index) { engine_->SetupChanged(index); });
}

void CMainDlg::ComputeLampRects() {
    // Both lamps start at the left edge of the right box, each centred on its label.
    const int left = rightBox_->geometry().left();
    const auto centredOn = [&](int labelId) {
        const QRect label = controls_.at(labelId)->geometry();
        return QRect(left, label.top() + (label.height() - kLampHeight) / 2, kLampWidth,
                     kLampHeight);
    };
    carrierLampRect_ = centredOn(kCarrierLabel);
    primeLampRect_ = centredOn(kPrimeLabel);
}

void CMainDlg::Attach(TickEngine& engine, MessageBoxes& boxes) {
    engine_ = &engine;
    boxes_ = &boxes;
}

void CMainDlg::Initialise() {
    FillSetupList();
    engine_->ShowStartStopState();
    if (engine_->State().TimerArmed) {
        EnableSetupControls(false);
    }
    selectedDisplay_ = settings_.IconMode;
    SetStayOnTop(settings_.StayOnTop == 1);
    ShowCallCounts();
    UpdateIndicators();
    RefreshDisplay(DisplaySide::Left);
    RefreshDisplay(DisplaySide::Right);
    UpdateWindowIcon();
}

void CMainDlg::FillSetupList() {
    setupList_->clear();
    for (int i = 0; i <= setups_.LastIndex(); ++i) {
        setupList_->addItem(QString::fromStdString(setups_.Title(i)));
    }
    setupList_->setCurrentIndex(setups_.CurrentSetup());
}

QWidget* CMainDlg::Control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void CMainDlg::SetStartStopText(std::string_view text) {
    startStop_->setText(Qs(text));
}

void CMainDlg::EnableStartStop(bool enabled) {
    startStop_->setEnabled(enabled);
}

void CMainDlg::EnableSetupControls(bool enabled) {
    for (int id : {kSetupList, kConfigure, kEdit}) {
        controls_.at(id)->setEnabled(enabled);
    }
}

void CMainDlg::EnableLaunch(bool enabled) {
    launch_->setEnabled(enabled);
}

void CMainDlg::RefreshDisplay(DisplaySide side) {
    const SetupEntry& setup = setups_.Current();
    if (!IsIconic() && !IconicDisplayActive()) {
        if (side == DisplaySide::Right) {
            rightDisplay_->setText(Qs(DisplayText(engine_->Live(RightCounter(settings_, setup)))));
        } else {
            leftDisplay_->setText(Qs(DisplayText(engine_->Live(LeftCounter(settings_)))));
        }
        if (!titleShown_) {
            SetNormalTitle();
        }
        return;
    }
    if (side == DisplaySide::Left && IsIconic()) {
        // Minimized to an icon: the caption carries the followed time.
        const Counter followed = FollowedCounter(settings_, setup);
        setWindowTitle(Qs(DisplayText(engine_->Live(followed))) + Qs(CounterLabel(followed)));
        titleShown_ = false;
    }
}

void CMainDlg::ShowCallCounts() {
    const SetupEntry& setup = setups_.Current();
    static_cast<QLabel*>(controls_.at(kTotalCalls))->setText(QString::number(setup.TotalCalls));
    static_cast<QLabel*>(controls_.at(kCallsToday))->setText(QString::number(setup.CallsToday));
}

void CMainDlg::SetLamp(std::optional<bool>& lamp, bool on, const QRect& rect) {
    if (lamp != on) {
        lamp = on;
        update(rect);
    }
}

void CMainDlg::SetPrimeLamp(bool on) {
    SetLamp(primeLamp_, on, primeLampRect_);
}

void CMainDlg::SetCarrierLamp(bool on) {
    SetLamp(carrierLamp_, on, carrierLampRect_);
}

void CMainDlg::UpdateWindowIcon() {
    const int wanted = engine_->WantedIconKind();
    if (wanted == iconKind_) {
        return;
    }
    const QPixmap icon = ResourceImage(kIcons[static_cast<size_t>(wanted)]);
    if (icon.isNull()) {
        return;
    }
    setWindowIcon(QIcon(icon));
    iconKind_ = wanted;
}

void CMainDlg::UpdateIndicators() {
    const SetupEntry& setup = setups_.Current();
    const bool manual = settings_.IsManual();
    controls_.at(kCarrierLabel)->setEnabled(!manual);
    SetCarrierLamp(!manual && engine_->CarrierNow());
    const bool prime = setup.PrimeEnable != 0;
    controls_.at(kPrimeLabel)->setEnabled(prime);
    if (!prime) {
        SetPrimeLamp(false);
        if (manual) {
            settings_.DisplayMode = 1;
        }
    } else {
        engine_->UpdatePrimeLamp();
    }
    launch_->setText(engine_->HasConnection() ? QStringLiteral("Hang Up")
                                              : QStringLiteral("Launch"));
    if (engine_->State().Watch.state < 2 && !engine_->State().Timing) {
        launch_->setEnabled(setup.LaunchEnable != 0);
    }
    UpdateBoxLabels();
}

void CMainDlg::UpdateBoxLabels() {
    if (IconicDisplayActive()) {
        return;
    }
    const SetupEntry& setup = setups_.Current();
    const bool followsLeft = settings_.IconMode == 1;
    const QString left = Qs(CounterBoxCaption(LeftCounter(settings_)));
    const QString right = Qs(CounterBoxCaption(RightCounter(settings_, setup)));
    const auto bracketed = [](const QString& caption) { return '[' + caption + ']'; };
    leftBox_->setTitle(followsLeft ? bracketed(left) : left);
    rightBox_->setTitle(followsLeft ? right : bracketed(right));
    // The followed box's caption is blue, unless the window is kept hidden.
    const bool hidden = engine_->State().HiddenMode;
    const auto colour = [hidden](QGroupBox* box, bool followed) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText,
                         followed && !hidden ? QColor(0, 0, 255) : QColor(0, 0, 0));
        box->setPalette(palette);
    };
    colour(leftBox_, followsLeft);
    colour(rightBox_, !followsLeft);
}

void CMainDlg::BoxClick(QPoint point) {
    // Both boxes are taken at the height of the left one.
    const QRect left = leftBox_->geometry();
    const QRect right = rightBox_->geometry();
    const bool inLeft = left.contains(point);
    const bool inRight = point.x() >= right.left() && point.x() <= right.right() &&
                         point.y() >= left.top() && point.y() <= left.bottom();
    if (inLeft) {
        if (selectedDisplay_ == 1) {
            settings_.SessMode = settings_.SessMode == 1 ? 0 : 1;
        } else {
            settings_.IconMode = 1;
        }
        selectedDisplay_ = 1;
    } else if (inRight) {
        if (selectedDisplay_ == 0) {
            settings_.DisplayMode =
                settings_.DisplayMode == 0 || setups_.Current().PrimeEnable == 0 ? 1 : 0;
        } else {
            settings_.IconMode = 0;
        }
        selectedDisplay_ = 0;
    } else {
        return;
    }
    UpdateBoxLabels();
    RefreshDisplay(DisplaySide::Left);
    RefreshDisplay(DisplaySide::Right);
}

void CMainDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        BoxClick(event->position().toPoint());
    }
    QDialog::mouseReleaseEvent(event);
}

void CMainDlg::SetStayOnTop(bool onTop) {
    settings_.StayOnTop = onTop ? 1 : 0;
    controls_.at(kPinned)->setVisible(onTop);
    controls_.at(kPin)->setVisible(!onTop);
    if (onTop != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (visible) {
            show();
        }
    }
}

void CMainDlg::ExitCommand() {
    if (engine_->HasConnection()) {
        if (!boxes_->AskYesNo("DUN Session In Progress",
                              "Do You Want To End The Current Connection?", BoxIcon::Question)) {
            return;
        }
        engine_->HangUpConnection();
    } else if (settings_.ExitPrompt != 0 &&
               !boxes_->AskYesNo("EXIT Clicked", "Do You Want To Exit?", BoxIcon::Stop)) {
        return;
    }
    emit ExitRequested();
}

bool CMainDlg::event(QEvent* event) {
    if (event->type() == DialEvent::Kind()) {
        const auto* dial = static_cast<const DialEvent*>(event);
        UnsolicitedDialEvent(dial->State(), dial->Error());
        return true;
    }
    return QDialog::event(event);
}

void CMainDlg::UnsolicitedDialEvent(unsigned, unsigned error) {
    if (engine_->State().ConnectDialogActive) {
        return;
    }
    boxes_->Show("RAS MESSAGE RECEIVED",
                 "Unsolicited RAS Message Received [" + std::to_string(error) + "]",
                 BoxIcon::Exclamation);
}

void CMainDlg::RestoreRequest() {
    if (engine_->State().HiddenMode) {
        return;
    }
    showNormal();
    raise();
    activateWindow();
}

void CMainDlg::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainDlg::PostMinimize() {
    QMetaObject::invokeMethod(this, &QWidget::showMinimized, Qt::QueuedConnection);
}

bool CMainDlg::IsIconic() const {
    return isMinimized();
}

bool CMainDlg::IconicDisplayActive() const {
    return false;
}

std::optional<ResetChoice> CMainDlg::AskResetTimers(bool) {
    return std::nullopt;
}

void CMainDlg::SetNormalTitle() {
    setWindowTitle(QString::fromStdString(WindowTitle()));
    titleShown_ = true;
}

void CMainDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (engine_ != nullptr && engine_->State().HiddenMode) {
        return;
    }
    QPainter painter(this);
    const auto paintLamp = [&](const std::optional<bool>& lamp, const QRect& rect, int on,
                               int off) {
        if (lamp) {
            painter.drawPixmap(rect, ResourceImage(*lamp ? on : off));
        }
    };
    paintLamp(primeLamp_, primeLampRect_, kPrimeOnBitmap, kPrimeOffBitmap);
    paintLamp(carrierLamp_, carrierLampRect_, kCarrierOnBitmap, kCarrierOffBitmap);
}

void CMainDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || engine_ == nullptr) {
        return;
    }
    if (engine_->State().HiddenMode) {
        // Kept hidden: whatever the window manager asks, the window goes away again.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
        return;
    }
    if (!isMinimized()) {
        // Back from the icon: redraw the lamp and the times.
        primeLamp_.reset();
        engine_->UpdatePrimeLamp();
    }
    RefreshDisplay(DisplaySide::Left);
    RefreshDisplay(DisplaySide::Right);
}

void CMainDlg::closeEvent(QCloseEvent* event) {
    // The window manager's close is the Exit command; the program decides when to go.
    if (engine_ != nullptr && engine_->State().SavedFlag) {
        event->accept();
        return;
    }
    event->ignore();
    ExitCommand();
}

void CMainDlg::reject() {
    // Escape never closes the meter.
}

}  // namespace dialtally
