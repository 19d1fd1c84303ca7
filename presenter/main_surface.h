#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_view.h"
#include "core/session_account.h"

namespace dialtally {

// What the main window can be told to draw. The presenter decides; the window only draws.
class MainSurface {
  public:
    virtual ~MainSurface() = default;
    virtual void ShowSetupList(const std::vector<std::string>& titles, int current) = 0;
    virtual void SetStartStopText(std::string_view text) = 0;
    virtual void EnableStartStop(bool enabled) = 0;
    virtual void EnableSetupControls(bool enabled) = 0;
    virtual void EnableLaunch(bool enabled) = 0;
    virtual void SetLaunchText(std::string_view text) = 0;
    virtual void EnableLampLabel(Lamp lamp, bool enabled) = 0;
    virtual void ShowLamp(Lamp lamp, bool on) = 0;
    virtual void ShowTime(DisplaySide side, std::string_view text, bool warning) = 0;
    // The display's tooltip; empty for none.
    virtual void SetTimeTip(DisplaySide side, std::string_view tip) = 0;
    virtual void ShowBoxCaption(DisplaySide side, std::string_view caption, bool highlighted) = 0;
    virtual void ShowCallCounts(std::string_view totalCalls, std::string_view callsToday) = 0;
    virtual void SetTitle(std::string_view title) = 0;
    // False when the icon cannot be loaded.
    virtual bool SetIcon(IconKind kind) = 0;
    // Keeps the window above others or not, with the matching pin button.
    virtual void ShowStayOnTop(bool onTop) = 0;
    // The keep-above state alone, the pin buttons left as they are.
    virtual void SetTopmost(bool onTop) = 0;
    // Drawn again as a whole.
    virtual void Redraw() = 0;
    // The first appearance of the window: shown, or minimized to its icon.
    virtual void Open(bool minimized) = 0;
    // After the current handler, through the window's own minimize.
    virtual void PostMinimize() = 0;
    // Off the screen and the taskbar, while the floating window or the tray icon stands in.
    virtual void HideWindow() = 0;
    // Shown normally, in front, whatever it was.
    virtual void ShowNormally() = 0;
    virtual bool IsMinimized() const = 0;
};

}  // namespace dialtally
