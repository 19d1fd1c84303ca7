#include "ui/main_dialog.h"

#include <QTimer>
#include <QWindow>

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "dialup/remote_access.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_template.h"
#include "platform/qt/fixed_frame.h"
#include "platform/qt/qt_text.h"
#include "ui/icon_resources.h"
#include "ui/main_dialog_ids.h"
#include "ui/main_dialog_layout.h"
#include "ui/time_display.h"

namespace dialtally {

using namespace main_dialog;

namespace {

// How long a shown window waits for the window manager's frame before it takes there is none.
constexpr int kFrameWaitMs = 1000;

constexpr int kCarrierOnBitmap = 6001;
constexpr int kCarrierOffBitmap = 20011;
constexpr int kPrimeOnBitmap = 6002;
constexpr int kPrimeOffBitmap = 6003;
constexpr int kLampWidth = 15;
constexpr int kLampHeight = 10;

QString LampName(Lamp lamp, bool on) {
    if (lamp == Lamp::Carrier) {
        return on ? QStringLiteral("Carrier on") : QStringLiteral("Carrier off");
    }
    return on ? QStringLiteral("Prime time on") : QStringLiteral("Prime time off");
}

}  // namespace

CMainDlg::CMainDlg(bool hiddenMode)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      hidden_(hiddenMode) {
    setObjectName(QStringLiteral("MAINDLG"));
    setFont(DialogFont());
    BuildControls();
    ComputeLampRects();
    setWindowIcon(ProgramIcon());
}

void CMainDlg::BuildControls() {
    const QFont displayFont = BoldDisplayFont(24);
    BuildDialog(*this, Controls(), kWidthUnits, kHeightUnits,
                [&displayFont](const ControlSpec& row, QWidget* parent) -> QWidget* {
                    if (row.id != kLeftDisplay && row.id != kRightDisplay) {
                        return nullptr;
                    }
                    auto* display = new TimeDisplay(Qs(row.text), parent);
                    display->setFont(displayFont);
                    return display;
                });
    setupList_ = Control<QComboBox>(kSetupList);
    startStop_ = Control<QPushButton>(kStartStop);
    launch_ = Control<QPushButton>(kLaunch);
    boxes_ = {Control<QGroupBox>(kLeftBox), Control<QGroupBox>(kRightBox)};
    displays_ = {Control<TimeDisplay>(kLeftDisplay), Control<TimeDisplay>(kRightDisplay)};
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
    const auto button = [this](int id) { return Control<QAbstractButton>(id); };
    connect(startStop_, &QPushButton::clicked, this, &CMainDlg::StartStopClicked);
    connect(launch_, &QPushButton::clicked, this, &CMainDlg::LaunchClicked);
    connect(button(kClose), &QAbstractButton::clicked, this, &CMainDlg::ExitRequested);
    connect(button(kHelp), &QAbstractButton::clicked, this, &CMainDlg::HelpClicked);
    connect(button(kAbout), &QAbstractButton::clicked, this, &CMainDlg::AboutClicked);
    connect(button(kConfigure), &QAbstractButton::clicked, this, &CMainDlg::ConfigureClicked);
    connect(button(kEdit), &QAbstractButton::clicked, this, &CMainDlg::EditClicked);
    connect(button(kPin), &QAbstractButton::clicked, this, [this] { emit StayOnTopClicked(true); });
    connect(button(kPinned), &QAbstractButton::clicked, this,
            [this] { emit StayOnTopClicked(false); });
    connect(setupList_, &QComboBox::activated, this, &CMainDlg::SetupChosen);
}

void CMainDlg::ComputeLampRects() {
    // Both lamps start at the left edge of the right box, each centred on its label.
    const int left = Box(DisplaySide::Right)->geometry().left();
    const auto centredOn = [&](int labelId) {
        const QRect label = Control<QWidget>(labelId)->geometry();
        return QRect(left, label.top() + (label.height() - kLampHeight) / 2, kLampWidth,
                     kLampHeight);
    };
    lampRects_ = {centredOn(kCarrierLabel), centredOn(kPrimeLabel)};
}

TimeDisplay* CMainDlg::Display(DisplaySide side) const {
    return displays_[side == DisplaySide::Left ? 0 : 1];
}

QGroupBox* CMainDlg::Box(DisplaySide side) const {
    return boxes_[side == DisplaySide::Left ? 0 : 1];
}

void CMainDlg::ShowSetupList(const std::vector<std::string>& titles, int current) {
    setupList_->clear();
    for (const std::string& title : titles) {
        setupList_->addItem(Qs(title));
    }
    setupList_->setCurrentIndex(current);
}

void CMainDlg::SetStartStopText(std::string_view text) {
    startStop_->setText(Qs(text));
}

void CMainDlg::EnableStartStop(bool enabled) {
    startStop_->setEnabled(enabled);
}

void CMainDlg::EnableSetupControls(bool enabled) {
    for (int id : {kSetupList, kConfigure, kEdit}) {
        Control<QWidget>(id)->setEnabled(enabled);
    }
}

void CMainDlg::EnableLaunch(bool enabled) {
    launch_->setEnabled(enabled);
}

void CMainDlg::SetLaunchText(std::string_view text) {
    launch_->setText(Qs(text));
}

void CMainDlg::EnableLampLabel(Lamp lamp, bool enabled) {
    Control<QWidget>(lamp == Lamp::Carrier ? kCarrierLabel : kPrimeLabel)->setEnabled(enabled);
}

void CMainDlg::ShowLamp(Lamp lamp, bool on) {
    lamps_[Index(lamp)] = on;
    update(lampRects_[Index(lamp)]);
    // The lamp is a picture beside its label: the label says what it shows.
    Control<QWidget>(lamp == Lamp::Carrier ? kCarrierLabel : kPrimeLabel)
        ->setAccessibleName(LampName(lamp, on));
}

void CMainDlg::ShowTime(DisplaySide side, std::string_view text, bool warning) {
    Display(side)->SetTime(Qs(text), warning);
    NameDisplay(side);
}

void CMainDlg::NameDisplay(DisplaySide side) {
    Display(side)->NameBy(Box(side)->title());
}

void CMainDlg::SetTimeTip(DisplaySide side, std::string_view tip) {
    Display(side)->setToolTip(Qs(tip));
}

void CMainDlg::ShowBoxCaption(DisplaySide side, std::string_view caption, bool highlighted) {
    QGroupBox* box = Box(side);
    box->setTitle(Qs(caption));
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, highlighted ? QColor(0, 0, 255) : QColor(0, 0, 0));
    box->setPalette(palette);
    NameDisplay(side);
}

void CMainDlg::ShowCallCounts(std::string_view totalCalls, std::string_view callsToday) {
    Control<QLabel>(kTotalCalls)->setText(Qs(totalCalls));
    Control<QLabel>(kCallsToday)->setText(Qs(callsToday));
    NameByCaption(*Control<QWidget>(kTotalCalls), QStringLiteral("Total Calls"), Qs(totalCalls));
    NameByCaption(*Control<QWidget>(kCallsToday), QStringLiteral("Calls Today"), Qs(callsToday));
}

void CMainDlg::SetTitle(std::string_view title) {
    setWindowTitle(Qs(title));
}

bool CMainDlg::SetIcon(IconKind kind) {
    const QPixmap icon = ResourceImage(IconResource(kind));
    if (icon.isNull()) {
        return false;
    }
    setWindowIcon(QIcon(icon));
    return true;
}

void CMainDlg::ShowStayOnTop(bool onTop) {
    Control<QWidget>(kPinned)->setVisible(onTop);
    Control<QWidget>(kPin)->setVisible(!onTop);
    SetTopmost(onTop);
}

void CMainDlg::SetTopmost(bool onTop) {
    Qt::WindowFlags flags = windowFlags();
    if (onTop == flags.testFlag(Qt::WindowStaysOnTopHint)) {
        return;
    }
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Told to the existing window: setting the widget's flags would make a new native window,
    // which flickers and loses its place.
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) {
        window->setFlags(flags);
        AskForFixedFrame(*this);
    }
}

void CMainDlg::PostMinimize() {
    QMetaObject::invokeMethod(this, &QWidget::showMinimized, Qt::QueuedConnection);
}

void CMainDlg::HideWindow() {
    // After the show or the minimize being handled, which would show it again; unless it is
    // to be shown again by then.
    hideWanted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hideWanted_) {
                hideWanted_ = false;
                hide();
            }
        },
        Qt::QueuedConnection);
}

void CMainDlg::ShowNormally() {
    hideWanted_ = false;
    RestoreRequest();
}

void CMainDlg::BoxClick(QPoint point) {
    // Both boxes are taken at the height of the left one.
    const QRect left = Box(DisplaySide::Left)->geometry();
    const QRect right = Box(DisplaySide::Right)->geometry();
    if (left.contains(point)) {
        emit BoxClicked(DisplaySide::Left);
    } else if (point.x() >= right.left() && point.x() <= right.right() && point.y() >= left.top() &&
               point.y() <= left.bottom()) {
        emit BoxClicked(DisplaySide::Right);
    }
}

void CMainDlg::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Buttons and the setup list pass the right button on; their place is not the window's.
    const QWidget* under = childAt(point);
    if (event->button() == Qt::RightButton &&
        (under == nullptr || under->testAttribute(Qt::WA_TransparentForMouseEvents))) {
        emit ContextMenuRequested(event->globalPosition().toPoint());
        return;
    }
    QDialog::mousePressEvent(event);
}

void CMainDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        BoxClick(event->position().toPoint());
    }
    QDialog::mouseReleaseEvent(event);
}

void CMainDlg::keyPressEvent(QKeyEvent* event) {
    // Taken as keys, which reach the window from any control that does not use them: the
    // context menu event the menu key also makes ends at a setup list, which swallows it.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        RequestMenuFromKeyboard();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMainDlg::RequestMenuFromKeyboard() {
    // Where the user's eyes are: on the focused control, or else the window's middle.
    const QWidget* focused = focusWidget();
    if (focused != nullptr && focused != this && isAncestorOf(focused) && focused->isVisible()) {
        emit ContextMenuRequested(focused->mapToGlobal(focused->rect().center()));
        return;
    }
    emit ContextMenuRequested(mapToGlobal(rect().center()));
}

bool CMainDlg::event(QEvent* event) {
    if (!frameKnown_ && event->type() == QEvent::Move && windowHandle() != nullptr &&
        !windowHandle()->frameMargins().isNull()) {
        ReportFrameOnce();
    }
    if (event->type() == DialEvent::Kind()) {
        const auto* dial = static_cast<const DialEvent*>(event);
        emit DialEventArrived(dial->State(), dial->Error());
        return true;
    }
    return QDialog::event(event);
}

void CMainDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Before the window is mapped, so that the window manager frames it without a resize
    // border or a maximize button from the start.
    AskForFixedFrame(*this);
    // Without a window manager, or with one that draws no frame, no frame ever comes.
    QTimer::singleShot(kFrameWaitMs, this, &CMainDlg::ReportFrameOnce);
}

void CMainDlg::ReportFrameOnce() {
    if (frameKnown_) {
        return;
    }
    frameKnown_ = true;
    emit FrameKnown();
}

void CMainDlg::RestoreRequest() {
    if (hidden_) {
        return;
    }
    showNormal();
    raise();
    activateWindow();
}

void CMainDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (hidden_) {
        return;
    }
    QPainter painter(this);
    const auto paintLamp = [&](Lamp lamp, int on, int off) {
        if (const std::optional<bool> shown = lamps_[Index(lamp)]) {
            painter.drawPixmap(lampRects_[Index(lamp)], ResourceImage(*shown ? on : off));
        }
    };
    paintLamp(Lamp::Prime, kPrimeOnBitmap, kPrimeOffBitmap);
    paintLamp(Lamp::Carrier, kCarrierOnBitmap, kCarrierOffBitmap);
}

void CMainDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (hidden_) {
        // Kept hidden: whatever the window manager asks, the window goes away again.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
        return;
    }
    emit MinimizedChanged(isMinimized());
}

void CMainDlg::closeEvent(QCloseEvent* event) {
    // The window manager's close is the Exit command; the program decides when to go.
    if (closeAllowed_) {
        event->accept();
        return;
    }
    event->ignore();
    emit ExitRequested();
}

void CMainDlg::reject() {
    // Escape never closes the meter.
}

}  // namespace dialtally
