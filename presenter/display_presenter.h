#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/engine_view.h"
#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/settings_model.h"
#include "core/setup_table.h"
#include "dialup/launch_display.h"
#include "log/session_traffic.h"
#include "presenter/desktop_notices.h"
#include "presenter/main_surface.h"
#include "presenter/minimized_surfaces.h"

namespace dialtally {

// Where the main window is: shown, minimized to its icon, or hidden behind the floating window
// or the tray icon.
enum class DisplayState { Shown, Iconic, Floating, Tray };

// The state a minimize leads to, by the FloatIcon setting of that moment.
DisplayState MinimizedStateFor(std::optional<MinimizedDisplay> choice);

// The tray shows at most this many characters of a tip.
inline constexpr size_t kTrayTipLimit = 63;

// Decides what the main window shows: which counter each display holds and in which colour,
// the Start/Stop text, the box captions, the title, the lamps and the icon, and what the
// floating window and the tray icon show while they stand in for the hidden window. It hears
// from the engine what has happened and from the settings' notice what they changed, reads
// the session account and the settings, never changes them, and tells the window only what
// has changed. The commands reach the windows through it too.
class DisplayPresenter final : public EngineView, public LaunchDisplay, public SettingsObserver {
  public:
    // `traffic` is read for the session display's tooltip while timing; `notices` hears of a
    // warning reached and of a dropped connection.
    DisplayPresenter(const SessionAccount& account, const GeneralSettings& settings,
                     const SetupTable& setups, const SessionTraffic& traffic, MainSurface& surface,
                     FloatSurface& floating, TraySurface& tray, DesktopNotices& notices,
                     bool hiddenMode);

    // The box the user chose last: its counter is the one a click switches.
    DisplaySide SelectedDisplay() const { return selected_; }
    IconKind ShownIcon() const { return iconKind_; }
    bool HiddenMode() const { return hidden_; }

    DisplayState State() const;
    bool IsIconic() const { return State() == DisplayState::Iconic; }
    // The floating window or the tray icon stands in for the hidden window.
    bool IconicDisplayActive() const { return standIn_ != DisplayState::Shown; }
    bool TrayAvailable() const { return tray_.Available(); }
    // Puts the floating window or the tray icon in the hidden window's place, with the time;
    // false when the floating window cannot be made.
    bool ShowMinimizedDisplay(DisplayState display);
    // Whichever of the two is shown goes, whatever the setting now says.
    void RemoveMinimizedDisplay();

    // The main window's first appearance: shown, or minimized to its icon.
    void OpenWindow(bool minimized);
    void ShowSetupList();
    void ShowNormalTitle();
    // Start/Stop reads "Stop" while timing or armed, otherwise "Start" or, automatic, "Auto".
    void ShowStartStopState();
    void EnableSetupControls(bool enabled) { surface_.EnableSetupControls(enabled); }
    void RefreshDisplays();
    void RefreshDisplay(DisplaySide side);
    void UpdateBoxLabels();
    void ShowCallCounts();
    void UpdateWindowIcon();
    void SetLamp(Lamp lamp, bool on);
    // The window came back from its icon: its lamp is drawn again, whatever it showed.
    void ForgetPrimeLamp() { lamps_[static_cast<size_t>(Lamp::Prime)].reset(); }
    // The main window's layer alone, so that a sheet over it is not covered.
    void KeepOnTop(bool onTop) { surface_.SetTopmost(onTop); }
    // The layer together with the pin button that matches it.
    void ShowStayOnTop(bool onTop) { surface_.ShowStayOnTop(onTop); }
    // After an edit of the setups: the window is drawn again as a whole.
    void RedrawWindow() { surface_.Redraw(); }

    // EngineView
    void TimingStarted(TimingSource source, bool newSession) override;
    void TimingStopped(TimingSource source) override { ShowTimingControls(source, false); }
    void DetectionArmed(ArmedBy by) override;
    void DetectionDisarmed() override;
    void CountersChanged() override { RefreshDisplays(); }
    void CallCountsChanged() override { ShowCallCounts(); }
    void Ticked(const TickReport& report) override;
    void IndicatorsRead(const IndicatorReading& reading) override;
    void PrimeTimeChecked() override { ShowPrimeLamp(); }
    void SetupChanged(SetupChange change, const IndicatorReading& reading) override;

    // SettingsObserver: the windows as a changed display choice, layer or timing mode wants
    // them. The minimized display's kind is read as the window goes, so nothing follows it.
    void SettingsChanged(const SettingsChange& change) override;

    // LaunchDisplay
    void ShowConnection(bool connected) override;
    // Spelt as the dial has always left it; the next reading of the indicators says
    // "Hang Up".
    void ShowDialled() override { surface_.SetLaunchText("Hangup"); }
    void MinimizeAfterStart() override { surface_.PostMinimize(); }

  private:
    struct TimeShown {
        std::string text;
        bool warning = false;
        bool operator==(const TimeShown&) const = default;
    };
    // The box whose counter the minimized display follows, as IconMode says.
    DisplaySide FollowedSide() const;
    bool WarningColour() const;
    void ShowTime(DisplaySide side, Counter counter);
    // The session display's tooltip: the countdown to the next billing unit and, while timing,
    // the traffic read so far, a line each; empty when neither applies.
    std::string SessionTip() const;
    void ShowMinimizedTime();
    // Not while the window is minimized, to its icon or to a stand-in.
    void ShowPrimeLamp();
    void MinimizeIfAsked();
    // Start/Stop, Launch and the setup controls as a start or stop by `source` leaves them.
    void ShowTimingControls(TimingSource source, bool timing);

    const SessionAccount& account_;
    const GeneralSettings& settings_;
    const SetupTable& setups_;
    const SessionTraffic& traffic_;
    MainSurface& surface_;
    FloatSurface& floating_;
    TraySurface& tray_;
    DesktopNotices& notices_;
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
