#include "ui/float_dialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/caption_width.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/fixed_frame.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/screen_fit.h"
#include "ui/icon_resources.h"
#include "ui/time_display.h"

namespace dialtally {

namespace {

constexpr int kTimeText = 7048;

QFont FloatingDisplayFont(const GeneralSettings& settings) {
    return LogicalFont(StoredFont{settings.FDface, settings.FDheight, settings.FDweight,
                                  settings.FDitalic != 0, settings.FDwidth});
}

constexpr int kFrameLookMs = 50;
// Without a window manager no frame ever comes.
constexpr int kFrameLooks = 40;

}  // namespace

FloatFrame FrameFromMargins(const QMargins& margins) {
    return {margins.left(), margins.bottom(), margins.top() - margins.bottom()};
}

CFloatDlg::CFloatDlg(SettingsModel& settings, const FloatFrame& frame)
    : QDialog(nullptr), model_(settings), settings_(settings.Settings()), frame_(frame) {
    setObjectName(QStringLiteral("2012"));
    setWindowIcon(ProgramIcon());
    time_ = new TimeDisplay(QStringLiteral("000:00:00"), this);
    time_->setObjectName(QString::number(kTimeText));
    time_->setAlignment(Qt::AlignCenter);
    time_->setFont(FloatingDisplayFont(settings_));
    // Clicks on the text are clicks on the window.
    time_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFontMetrics metrics(time_->font());
    textSize_ = QSize(metrics.horizontalAdvance(QStringLiteral("000:00:00 ")), metrics.height());
    frameWait_ = new QTimer(this);
    frameWait_->setInterval(kFrameLookMs);
    connect(frameWait_, &QTimer::timeout, this, &CFloatDlg::MeasureFrame);
    ApplyFlags();
}

ScreenSize CFloatDlg::Screen() const {
    const QRect screen = this->screen()->geometry();
    return {screen.width(), screen.height()};
}

void CFloatDlg::ApplyFlags() {
    // A tool window: no taskbar entry, and no buttons on its title bar.
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint;
    flags |= TitleBar() ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    flags.setFlag(Qt::WindowStaysOnTopHint, settings_.FDOnTop != 0);
    if (QWindow* window = windowHandle()) {
        // Told to the existing window: new widget flags would make a new native window.
        overrideWindowFlags(flags);
        window->setFlags(flags);
        AskForPinnedFrame(*this, TitleBar());
    } else {
        setWindowFlags(flags);
    }
}

void CFloatDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Before the window is mapped: the window manager frames it from the start without the
    // minimize and maximize it would otherwise offer, since nothing else of the meter shows
    // while it stands in.
    AskForPinnedFrame(*this, TitleBar());
}

void CFloatDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A window manager that minimizes it all the same, or a minimize asked of it from outside,
    // would leave no way back but a second start: the main window comes back instead.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        emit RestoreClicked();
    }
}

void CFloatDlg::Open() {
    titleBarHeight_ = frame_.titleBar;
    Place();
    show();
    if (TitleBar()) {
        frameLooks_ = 0;
        frameWait_->start();
    }
}

int CFloatDlg::ContentWidth() const {
    if (frame_.titleBar <= 0) {
        return textSize_.width();
    }
    // A caption cut to "Se...n" would say nothing.
    int longest = 0;
    for (const std::string_view caption : FloatCaptions()) {
        longest = std::max(longest, CaptionWidth(Qs(caption), frame_.titleBar));
    }
    return std::max(textSize_.width(), longest);
}

void CFloatDlg::Place() {
    const FloatPlacement placed = PlaceFloatWindow(
        settings_.IconPos, ContentWidth(), textSize_.height(), frame_, Screen(), TitleBar());
    // The rules keep the right and bottom edges; an IconPos left of or above the screen, or a
    // panel in the way, is for the available area to settle.
    const QRect fitted =
        FittedInto(QRect(placed.at.x, placed.at.y, placed.box.Width(), placed.box.Height()),
                   screen()->availableGeometry());
    SetOuterBox({fitted.left(), fitted.top(), fitted.left() + fitted.width(),
                 fitted.top() + fitted.height()});
}

void CFloatDlg::SetOuterBox(const WindowBox& box) {
    // With a title bar the window manager draws the frame; without one the window is frameless
    // and draws its own border inside the same outer rectangle.
    const int left = TitleBar() ? frame_.side : 0;
    const int top = TitleBar() ? frame_.bottom + frame_.titleBar : 0;
    const int bottom = TitleBar() ? frame_.bottom : 0;
    const QRect client(box.left + left, box.top + top, box.Width() - 2 * left,
                       box.Height() - top - bottom);
    setFixedSize(client.size());
    setGeometry(client);
    const int inset = TitleBar() ? 0 : 1;
    time_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}

void CFloatDlg::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    time_->NameBy(caption);
}

void CFloatDlg::SetTime(const QString& text, bool warning) {
    time_->SetTime(text, warning);
    time_->NameBy(windowTitle());
}

std::string CFloatDlg::KeptPosition() const {
    const QRect outer = frameGeometry();
    return KeptIconPos(
        {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()},
        TitleBar(), titleBarHeight_, Screen());
}

void CFloatDlg::ToggleTitleBar() {
    const QRect outer = frameGeometry();
    const bool turnOn = !TitleBar();
    frameWait_->stop();
    const WindowBox toggled = ToggledTitleBarBox(
        {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()},
        turnOn, titleBarHeight_, Screen());
    model_.SetFloatingTitleBar(turnOn);
    ApplyFlags();
    // The window manager keeps the client or the frame where it was as it adds or drops the
    // frame; the window is then put where the rules want it.
    SetOuterBox(toggled);
}

void CFloatDlg::ToggleAlwaysOnTop() {
    model_.SetFloatingOnTop(settings_.FDOnTop == 0);
    ApplyFlags();
}

void CFloatDlg::MeasureFrame() {
    const QWindow* window = windowHandle();
    if (window == nullptr || window->frameMargins().isNull()) {
        if (++frameLooks_ >= kFrameLooks) {
            frameWait_->stop();
        }
        return;
    }
    frameWait_->stop();
    const FloatFrame measured = FrameFromMargins(windowHandle()->frameMargins());
    if (measured == frame_) {
        return;
    }
    // Opened by a guess: placed again by the frame it really has, before anyone moved it.
    frame_ = measured;
    titleBarHeight_ = frame_.titleBar;
    Place();
    emit FrameMeasured(frame_);
}

void CFloatDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit RestoreClicked();
    } else if (event->button() == Qt::RightButton) {
        emit MenuRequested(event->globalPosition().toPoint());
    }
    QDialog::mouseReleaseEvent(event);
}

void CFloatDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!TitleBar()) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CFloatDlg::closeEvent(QCloseEvent* event) {
    // Closing it by the window manager brings the main window back, as a click does.
    event->ignore();
    emit RestoreClicked();
}

void CFloatDlg::reject() {
    emit RestoreClicked();
}

}  // namespace dialtally
