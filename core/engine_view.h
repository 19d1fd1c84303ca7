#pragma once

#include <optional>
#include <string_view>

#include "core/reset_choice.h"

namespace dialtally {

enum class DisplaySide { Left, Right };

// What the engine tells the main window, and the little it asks of it.
class EngineView {
  public:
    virtual ~EngineView() = default;
    virtual void SetStartStopText(std::string_view text) = 0;
    virtual void EnableStartStop(bool enabled) = 0;
    // The setup list, Configure and Edit.
    virtual void EnableSetupControls(bool enabled) = 0;
    virtual void EnableLaunch(bool enabled) = 0;
    virtual void RefreshDisplay(DisplaySide side) = 0;
    virtual void ShowCallCounts() = 0;
    virtual void SetPrimeLamp(bool on) = 0;
    virtual void SetCarrierLamp(bool on) = 0;
    virtual void UpdateWindowIcon() = 0;
    virtual void UpdateIndicators() = 0;
    virtual void PostMinimize() = 0;
    // Minimized to an icon, as opposed to hidden behind the floating dialog or the tray icon.
    virtual bool IsIconic() const = 0;
    virtual bool IconicDisplayActive() const = 0;
    virtual std::optional<ResetChoice> AskResetTimers(bool primeEnabled) = 0;
};

}  // namespace dialtally
