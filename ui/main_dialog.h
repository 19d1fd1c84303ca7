#pragma once

#include <QDialog>
#include <QRect>
#include <map>
#include <optional>

#include "core/engine_view.h"
#include "core/tick_engine.h"
#include "platform/message_boxes.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace dialtally {

class TimeDisplay;

// The main window: the current setup's two times and call counts, the setup list, Start/Stop
// and the lamps. It shows what the engine tells it and hands commands back to it.
class CMainDlg final : public QDialog, public EngineView {
    Q_OBJECT
  public:
    CMainDlg(GeneralSettings& settings, SetupTable& setups);
    // The engine and the message boxes are made after the window they talk to.
    void Attach(TickEngine& engine, MessageBoxes& boxes);
    // The start-up steps that need the engine: the setup list, texts, lamps, counts, icon.
    void Initialise();

    QWidget* Control(int id) const;
    std::optional<bool> PrimeLampShown() const { return primeLamp_; }
    std::optional<bool> CarrierLampShown() const { return carrierLamp_; }
    QRect PrimeLampRect() const { return primeLampRect_; }
    QRect CarrierLampRect() const { return carrierLampRect_; }
    int IconKind() const { return iconKind_; }
    int SelectedDisplay() const { return selectedDisplay_; }

    // The Exit command: asks first where it must, then ends the program.
    void ExitCommand();
    // Keeps the window above others, or not, and shows the matching pin button.
    void SetStayOnTop(bool onTop);
    // A dial-up event that no connect dialog is waiting for.
    void UnsolicitedDialEvent(unsigned state, unsigned error);
    // Back from the minimized display, at a second start's request.
    void RestoreRequest();
    // A click released at a point of the window: the box clicks choose what the displays show.
    void BoxClick(QPoint point);

    // EngineView
    void SetStartStopText(std::string_view text) override;
    void EnableStartStop(bool enabled) override;
    void EnableSetupControls(bool enabled) override;
    void EnableLaunch(bool enabled) override;
    void RefreshDisplay(DisplaySide side) override;
    void ShowCallCounts() override;
    void SetPrimeLamp(bool on) override;
    void SetCarrierLamp(bool on) override;
    void UpdateWindowIcon() override;
    void UpdateIndicators() override;
    void PostMinimize() override;
    bool IsIconic() const override;
    bool IconicDisplayActive() const override;
    std::optional<ResetChoice> AskResetTimers(bool primeEnabled) override;

    void UpdateBoxLabels();

  signals:
    void ExitRequested();
    void HelpRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

  private:
    void BuildControls();
    void ConnectCommands();
    void ComputeLampRects();
    void FillSetupList();
    void SetNormalTitle();
    void SetLamp(std::optional<bool>& lamp, bool on, const QRect& rect);
    void ShowAbout();

    GeneralSettings& settings_;
    SetupTable& setups_;
    TickEngine* engine_ = nullptr;
    MessageBoxes* boxes_ = nullptr;
    std::map<int, QWidget*> controls_;
    QComboBox* setupList_ = nullptr;
    QPushButton* startStop_ = nullptr;
    QPushButton* launch_ = nullptr;
    QGroupBox* leftBox_ = nullptr;
    QGroupBox* rightBox_ = nullptr;
    TimeDisplay* leftDisplay_ = nullptr;
    TimeDisplay* rightDisplay_ = nullptr;
    QRect primeLampRect_;
    QRect carrierLampRect_;
    std::optional<bool> primeLamp_;
    std::optional<bool> carrierLamp_;
    int iconKind_ = -1;
    int selectedDisplay_ = 1;
    bool titleShown_ = true;
};

}  // namespace dialtally
