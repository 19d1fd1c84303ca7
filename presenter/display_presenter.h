#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/engine_view.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "presenter/main_surface.h"
#include "presenter/minimized_surfaces.h"

namespace dialtally {

// Where the main window is: shown, minimized to its icon, or hidden behind the floating window
// or the tray icon.
enum class DisplayState { Shown, Iconic, Floating, Tray };

// The state a minimize leads to, by the FloatIcon setting of that moment.
DisplayState MinimizedStateFor(int32_t floatIcon);

// The tray shows at most this many characters of a tip.
inline constexpr size_t kTrayTipLimit = 63;

// Decides what the main window shows: which counter each display holds and in which colour,
// the box captions, the title, the lamps and the icon, and what the floating window and the
// tray icon show while they stand in for the hidden window. It reads the session account and the
// settings, never changes them, and tells the window only what has changed.
class DisplayPresenter final : public EngineView {
  public:
    DisplayPresenter(const SessionAccount& account, const GeneralSettings& settings,
                     const SetupTable& setups, MainSurface& surface, FloatSurface& floating,
                     TraySurface& tray, bool hiddenMode);

    // The box the user chose last: its counter is the one a click switches.
    DisplaySide SelectedDisplay() const { return selected_; }
    void SelectDisplay(DisplaySide side) { selected_ = side; }
    IconKind ShownIcon() const { return iconKind_; }
    bool HiddenMode() const { return hidden_; }

    DisplayState State() const;
    bool TrayAvailable() const { return tray_.Available(); }
    // Puts the floating window or the tray icon in the hidden window's place, with the time;
    // false when the floating window cannot be made.
    bool ShowMinimizedDisplay(DisplayState display);
    // Whichever of the two is shown goes, whatever the setting now says.
    void RemoveMinimizedDisplay();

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

  private:
    struct TimeShown {
        std::string text;
        bool warning = false;
        bool operator==(const TimeShown&) const = default;
    };
    bool WarningColour() const;
    void ShowTime(DisplaySide side, Counter counter);
    void ShowMinimizedTime();

    const SessionAccount& account_;
    const GeneralSettings& settings_;
    const SetupTable& setups_;
    MainSurface& surface_;
    FloatSurface& floating_;
    TraySurface& tray_;
    const bool hidden_;
    // Floating or Tray while one of them stands in for the window, Shown otherwise.
    DisplayState standIn_ = DisplayState::Shown;
    std::optional<TimeShown> floatTime_;
    std::optional<std::string> trayTip_;
    DisplaySide selected_;
    IconKind iconKind_ = IconKind::Plain;
    bool titleShown_ = true;
    std::array<std::optional<bool>, 2> lamps_;
    std::array<std::optional<TimeShown>, 2> times_;
    std::array<std::string, 2> tips_;
};

}  // namespace dialtally
