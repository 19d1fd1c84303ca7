#pragma once

#include <string_view>

namespace dialtally {

enum class DisplaySide { Left, Right };
enum class Lamp { Carrier, Prime };

// What the engine tells the windows, and the little it asks of them.
class EngineView {
  public:
    virtual ~EngineView() = default;
    virtual void SetStartStopText(std::string_view text) = 0;
    virtual void EnableStartStop(bool enabled) = 0;
    // The setup list, Configure and Edit.
    virtual void EnableSetupControls(bool enabled) = 0;
    virtual void EnableLaunch(bool enabled) = 0;
    // The Launch button reads "Hang Up" while a dial-up connection exists.
    virtual void ShowConnection(bool connected) = 0;
    virtual void EnableLampLabel(Lamp lamp, bool enabled) = 0;
    virtual void SetLamp(Lamp lamp, bool on) = 0;
    virtual void RefreshDisplay(DisplaySide side) = 0;
    virtual void UpdateBoxLabels() = 0;
    virtual void ShowCallCounts() = 0;
    virtual void UpdateWindowIcon() = 0;
    virtual void PostMinimize() = 0;
    // Minimized to an icon, as opposed to hidden behind the floating dialog or the tray icon.
    virtual bool IsIconic() const = 0;
    virtual bool IconicDisplayActive() const = 0;
};

}  // namespace dialtally
