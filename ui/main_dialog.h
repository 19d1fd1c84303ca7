#pragma once

#include <QDialog>
#include <QRect>
#include <map>
#include <optional>

#include "core/engine_view.h"
#include "core/tick_engine.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace dialtally {

class TimeDisplay;

// The main window: the current setup's two times and call counts, the setup list, Start/Stop
// and the lamps. It shows what the engine tells it and hands commands back to it.
class CMainDlg final : public QDialog, public EngineView {
    Q_OBJECT
  public:
    CMainDlg(GeneralSettings& settings, SetupTable& setups);
    // The engine is made after the window it talks to.
    void Attach(TickEngine& engine);
    // The start-up steps that need the engine: texts, lamps, counts and title.
    void Initialise();

    QWidget* Control(int id) const;
    std::optional<bool> PrimeLampShown() const { return primeLamp_; }
    std::optional<bool> CarrierLampShown() const { return carrierLamp_; }
    QRect PrimeLampRect() const { return primeLampRect_; }
    QRect CarrierLampRect() const { return carrierLampRect_; }
    int IconKind() const { return iconKind_; }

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void BuildControls();
    void ComputeLampRects();
    void FillSetupList();
    void SetNormalTitle();
    void SetLamp(std::optional<bool>& lamp, bool on, const QRect& rect);

    GeneralSettings& settings_;
    SetupTable& setups_;
    TickEngine* engine_ = nullptr;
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
    int iconKind_ = 0;
    bool titleShown_ = true;
};

}  // namespace dialtally
