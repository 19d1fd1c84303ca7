#pragma once

#include <QDialog>
#include <QTimer>
#include <string>

#include "core/settings_model.h"
#include "presenter/float_geometry.h"

namespace dialtally {

class TimeDisplay;

// The sizes the floating window's rules need, from a framed window's frame margins.
FloatFrame FrameFromMargins(const QMargins& margins);

// The small window that shows the time while the main window is hidden. It places itself by
// IconPos with the title bar and keep-above settings, and reports its clicks; whoever opened
// it decides what they mean.
class CFloatDlg final : public QDialog {
    Q_OBJECT
  public:
    // `frame` is the window manager's frame as far as it is known yet; the window measures its
    // own once the window manager has framed it.
    CFloatDlg(SettingsModel& settings, const FloatFrame& frame);

    void Open();
    // The caption names the time for a screen reader too, as the main window's do.
    void SetCaption(const QString& caption);
    void SetTime(const QString& text, bool warning);
    // IconPos for where the window is now.
    std::string KeptPosition() const;
    const FloatFrame& Frame() const { return frame_; }
    void ToggleTitleBar();
    void ToggleAlwaysOnTop();

  signals:
    void RestoreClicked();
    void MenuRequested(QPoint globalPosition);
    // The window manager's real frame differs from the one the window opened with.
    void FrameMeasured(dialtally::FloatFrame frame);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool TitleBar() const { return settings_.FDTitle != 0; }
    ScreenSize Screen() const;
    // Room for the time and, on the window manager's title bar, for the longest caption.
    int ContentWidth() const;
    void Place();
    // Client geometry for an outer rectangle, by the frame the window has or will have.
    void SetOuterBox(const WindowBox& box);
    void ApplyFlags();
    // Once the window manager has framed the window, or when it is time to take it has not.
    void MeasureFrame();

    SettingsModel& model_;
    const GeneralSettings& settings_;
    FloatFrame frame_;
    // Measured when it opened, as the rules for its position want it.
    int titleBarHeight_ = 0;
    QSize textSize_;
    TimeDisplay* time_ = nullptr;
    // Opened with a title bar whose real frame has not been seen yet: looked for a while,
    // since a window that the window manager leaves where it asked for gets no move event.
    QTimer* frameWait_ = nullptr;
    int frameLooks_ = 0;
};

}  // namespace dialtally
