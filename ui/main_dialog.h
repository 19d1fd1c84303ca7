#pragma once

#include <QDialog>
#include <QRect>
#include <array>
#include <map>
#include <optional>

#include "dialogkit/control.h"
#include "dialup/remote_access_codes.h"
#include "presenter/main_surface.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace dialtally {

class TimeDisplay;

// The main window: the current setup's two times and call counts, the setup list, Start/Stop
// and the lamps. It draws what the presenter tells it and reports what the user does.
class CMainDlg final : public QDialog, public MainSurface, public ControlsByNumber<CMainDlg> {
    Q_OBJECT
  public:
    explicit CMainDlg(bool hiddenMode = false);

    QRect LampRect(Lamp lamp) const { return lampRects_[Index(lamp)]; }
    std::optional<bool> LampShown(Lamp lamp) const { return lamps_[Index(lamp)]; }
    // Lets the window manager's close go through, once the program has ended.
    void AllowClose() { closeAllowed_ = true; }
    // Back from the minimized display, at a second start's request.
    void RestoreRequest();
    // A click released at a point of the window: on a box, it chooses what the displays show.
    void BoxClick(QPoint point);

    // MainSurface
    void ShowSetupList(const std::vector<std::string>& titles, int current) override;
    void SetStartStopText(std::string_view text) override;
    void EnableStartStop(bool enabled) override;
    void EnableSetupControls(bool enabled) override;
    void EnableLaunch(bool enabled) override;
    void SetLaunchText(std::string_view text) override;
    void EnableLampLabel(Lamp lamp, bool enabled) override;
    void ShowLamp(Lamp lamp, bool on) override;
    void ShowTime(DisplaySide side, std::string_view text, bool warning) override;
    void SetTimeTip(DisplaySide side, std::string_view tip) override;
    void ShowBoxCaption(DisplaySide side, std::string_view caption, bool highlighted) override;
    void ShowCallCounts(std::string_view totalCalls, std::string_view callsToday) override;
    void SetTitle(std::string_view title) override;
    bool SetIcon(IconKind kind) override;
    void ShowStayOnTop(bool onTop) override;
    void SetTopmost(bool onTop) override;
    void Redraw() override { update(); }
    void Open(bool minimized) override { minimized ? showMinimized() : show(); }
    void PostMinimize() override;
    void HideWindow() override;
    void ShowNormally() override;
    bool IsMinimized() const override { return isMinimized(); }

  signals:
    void StartStopClicked();
    void LaunchClicked();
    void SetupChosen(int index);
    void BoxClicked(dialtally::DisplaySide side);
    // A right press on the window's background, a time display or a label.
    void ContextMenuRequested(QPoint global);
    void ExitRequested();
    void StayOnTopClicked(bool onTop);
    void AboutClicked();
    void ConfigureClicked();
    void EditClicked();
    void HelpClicked();
    void MinimizedChanged(bool minimized);
    void DialEventArrived(dialtally::DialState state, dialtally::DialError error);
    // The window manager's frame around the shown window is known (or, after a while, that
    // there is none), so the window can be placed by its real outer size.
    void FrameKnown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

  private:
    static size_t Index(Lamp lamp) { return lamp == Lamp::Carrier ? 0 : 1; }
    void BuildControls();
    void ConnectCommands();
    void ComputeLampRects();
    void ReportFrameOnce();
    TimeDisplay* Display(DisplaySide side) const;
    // Names the display after its box's caption and the time it shows.
    void NameDisplay(DisplaySide side);
    QGroupBox* Box(DisplaySide side) const;

    const bool hidden_;
    QComboBox* setupList_ = nullptr;
    QPushButton* startStop_ = nullptr;
    QPushButton* launch_ = nullptr;
    std::array<QGroupBox*, 2> boxes_{};
    std::array<TimeDisplay*, 2> displays_{};
    std::array<QRect, 2> lampRects_;
    std::array<std::optional<bool>, 2> lamps_;
    bool closeAllowed_ = false;
    bool frameKnown_ = false;
    bool hideWanted_ = false;
};

}  // namespace dialtally
