#include "ui/main_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "core/counter.h"
#include "core/version.h"
#include "platform/dialog_units.h"
#include "ui/main_dialog_ids.h"
#include "ui/main_dialog_layout.h"
#include "ui/time_display.h"

namespace dialtally {

using namespace main_dialog;

namespace {

QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

// Bold, and as large as fits a character cell of 24 pixels.
QFont DisplayFont() {
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    int size = 24;
    font.setPixelSize(size);
    while (size > 8 && QFontMetrics(font).height() > 24) {
        font.setPixelSize(--size);
    }
    return font;
}

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr QColor kCarrierOn{0, 255, 0};
constexpr QColor kCarrierOff{0, 128, 0};
constexpr QColor kPrimeOn{255, 0, 0};
constexpr QColor kPrimeOff{128, 0, 0};
constexpr int kLampWidth = 15;
constexpr int kLampHeight = 10;

}  // namespace

CMainDlg::CMainDlg(GeneralSettings& settings, SetupTable& setups)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      setups_(setups) {
    setObjectName(QStringLiteral("MAINDLG"));
    setFont(DialogFont());
    BuildControls();
    const DialogUnits units(font());
    setFixedSize(units.X(kWidthUnits), units.Y(kHeightUnits));
    ComputeLampRects();
    SetNormalTitle();
}

void CMainDlg::BuildControls() {
    const DialogUnits units(font());
    const QFont displayFont = DisplayFont();
    for (const ControlSpec& spec : Controls()) {
        QWidget* widget = nullptr;
        const QString text = Qs(spec.text);
        switch (spec.kind) {
            case ControlKind::DropDownList:
                setupList_ = new QComboBox(this);
                widget = setupList_;
                break;
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* button = new QPushButton(text, this);
                button->setAutoDefault(false);
                button->setDefault(spec.kind == ControlKind::DefaultPushButton);
                widget = button;
                break;
            }
            case ControlKind::GroupBox:
                widget = new QGroupBox(text, this);
                break;
            case ControlKind::CenteredText:
                if (spec.id == kLeftDisplay || spec.id == kRightDisplay) {
                    auto* display = new TimeDisplay(text, this, [this] {
                        return engine_ != nullptr && engine_->CheckWarnings();
                    });
                    display->setFont(displayFont);
                    widget = display;
                } else {
                    auto* label = new QLabel(text, this);
                    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                    widget = label;
                }
                break;
            case ControlKind::Text:
                widget = new QLabel(text, this);
                break;
            case ControlKind::BitmapButton: {
                auto* button = new QPushButton(this);
                button->setAutoDefault(false);
                button->setFlat(true);
                widget = button;
                break;
            }
        }
        // The drop-down's height in the template includes its open list.
        const int height = spec.kind == ControlKind::DropDownList ? widget->sizeHint().height()
                                                                  : units.Y(spec.height);
        widget->setGeometry(units.X(spec.x), units.Y(spec.y), units.X(spec.width), height);
        if (spec.id != kNoId) {
            widget->setObjectName(QString::number(spec.id));
            controls_[spec.id] = widget;
        }
    }
    startStop_ = static_cast<QPushButton*>(controls_.at(kStartStop));
    launch_ = static_cast<QPushButton*>(controls_.at(kLaunch));
    leftBox_ = static_cast<QGroupBox*>(controls_.at(kLeftBox));
    rightBox_ = static_cast<QGroupBox*>(controls_.at(kRightBox));
    leftDisplay_ = static_cast<TimeDisplay*>(controls_.at(kLeftDisplay));
    rightDisplay_ = static_cast<TimeDisplay*>(controls_.at(kRightDisplay));
    static_cast<QPushButton*>(controls_.at(kAbout))->setText(QStringLiteral("?"));
    controls_.at(kPin)->setVisible(settings_.StayOnTop != 1);
    controls_.at(kPinned)->setVisible(settings_.StayOnTop == 1);
    static_cast<QPushButton*>(controls_.at(kPin))->setText(QStringLiteral("o"));
    static_cast<QPushButton*>(controls_.at(kPinned))->setText(QStringLiteral("●"));

    connect(startStop_, &QPushButton::clicked, this, [this] { engine_->StartStopCommand(); });
    connect(static_cast<QPushButton*>(controls_.at(kClose)), &QPushButton::clicked, this,
            &CMainDlg::ExitRequested);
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

void CMainDlg::Attach(TickEngine& engine) {
    engine_ = &engine;
}

void CMainDlg::Initialise() {
    FillSetupList();
    engine_->ShowStartStopState();
    if (engine_->State().TimerArmed) {
        EnableSetupControls(false);
    }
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
    const bool hidden = IsIconic() || IconicDisplayActive();
    if (!hidden) {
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
    iconKind_ = engine_->WantedIconKind();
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
    // The followed box's caption is blue.
    const auto colour = [](QGroupBox* box, bool followed) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, followed ? QColor(0, 0, 255) : QColor(0, 0, 0));
        box->setPalette(palette);
    };
    colour(leftBox_, followsLeft);
    colour(rightBox_, !followsLeft);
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
    setWindowTitle(Qs(kWindowTitle));
    titleShown_ = true;
}

void CMainDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const auto paintLamp = [&](const std::optional<bool>& lamp, const QRect& rect, QColor on,
                               QColor off) {
        if (lamp) {
            painter.fillRect(rect, *lamp ? on : off);
        }
    };
    paintLamp(primeLamp_, primeLampRect_, kPrimeOn, kPrimeOff);
    paintLamp(carrierLamp_, carrierLampRect_, kCarrierOn, kCarrierOff);
}

void CMainDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || engine_ == nullptr) {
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
    event->ignore();
    emit ExitRequested();
}

void CMainDlg::reject() {
    // Escape never closes the meter.
}

}  // namespace dialtally
