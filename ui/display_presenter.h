#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/engine_view.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "ui/main_surface.h"

namespace dialtally {

// Decides what the main window shows: which counter each display holds and in which colour,
// the box captions, the title, the lamps and the icon. It reads the session account and the
// settings, never changes them, and tells the window only what has changed.
class DisplayPresenter final : public EngineView {
  public:
    DisplayPresenter(const SessionAccount& account, const GeneralSettings& settings,
                     const SetupTable& setups, MainSurface& surface, bool hiddenMode);

    // The box the user chose last: its counter is the one a click switches.
    DisplaySide SelectedDisplay() const { return selected_; }
    void SelectDisplay(DisplaySide side) { selected_ = side; }
    IconKind ShownIcon() const { return iconKind_; }
    bool HiddenMode() const { return hidden_; }

    void ShowSetupList();
    void ShowNormalTitle();
    // The window came back from its icon: its lamp is drawn again, whatever it showed.
    void ForgetPrimeLamp() { lamps_[static_cast<size_t>(Lamp::Prime)].reset(); }

    // EngineView
    void SetStartStopText(std::string_view text) override;
    void EnableStartStop(bool enabled) override;
    void EnableSetupControls(bool enabled) override;
    void EnableLaunch(bool enabled) override;
    void ShowConnection(bool connected) override;
    void EnableLampLabel(Lamp lamp, bool enabled) override;
    void SetLamp(Lamp lamp, bool on) override;
    void RefreshDisplay(DisplaySide side) override;
    void UpdateBoxLabels() override;
    void ShowCallCounts() override;
    void UpdateWindowIcon() override;
    void PostMinimize() override;
    bool IsIconic() const override;
    bool IconicDisplayActive() const override;
    bool MainDisplaysShown() const override;

  private:
    struct TimeShown {
        std::string text;
        bool warning = false;
        bool operator==(const TimeShown&) const = default;
    };
    bool WarningColour() const;
    void ShowTime(DisplaySide side, Counter counter);

    const SessionAccount& account_;
    const GeneralSettings& settings_;
    const SetupTable& setups_;
    MainSurface& surface_;
    const bool hidden_;
    DisplaySide selected_;
    IconKind iconKind_ = IconKind::Plain;
    bool titleShown_ = true;
    std::array<std::optional<bool>, 2> lamps_;
    std::array<std::optional<TimeShown>, 2> times_;
};

}  // namespace dialtally
