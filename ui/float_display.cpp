#include "ui/float_display.h"

#include "platform/qt/qt_text.h"

namespace dialtally {

QtFloatDisplay::QtFloatDisplay(SettingsModel& settings) : settings_(settings) {}

QtFloatDisplay::~QtFloatDisplay() = default;

bool QtFloatDisplay::Open() {
    dialog_ = std::make_unique<CFloatDlg>(settings_, frame_);
    // Queued: the window goes away in answer, which must not happen inside its own handler.
    connect(dialog_.get(), &CFloatDlg::RestoreClicked, this, &QtFloatDisplay::RestoreRequested,
            Qt::QueuedConnection);
    connect(dialog_.get(), &CFloatDlg::MenuRequested, this, &QtFloatDisplay::MenuRequested);
    connect(dialog_.get(), &CFloatDlg::FrameMeasured, this,
            [this](const FloatFrame& frame) { frame_ = frame; });
    dialog_->Open();
    return true;
}

void QtFloatDisplay::Close() {
    if (!dialog_) {
        return;
    }
    settings_.KeepIconPos(dialog_->KeptPosition());
    dialog_->hide();
    // A menu of the window may still be on the call stack.
    dialog_.release()->deleteLater();
}

void QtFloatDisplay::SetCaption(std::string_view caption) {
    if (dialog_) {
        dialog_->SetCaption(Qs(caption));
    }
}

void QtFloatDisplay::ShowTime(std::string_view text, bool warning) {
    if (dialog_) {
        dialog_->SetTime(Qs(text), warning);
    }
}

void QtFloatDisplay::ToggleTitleBar() {
    if (dialog_) {
        dialog_->ToggleTitleBar();
    }
}

void QtFloatDisplay::ToggleAlwaysOnTop() {
    if (dialog_) {
        dialog_->ToggleAlwaysOnTop();
    }
}

}  // namespace dialtally
