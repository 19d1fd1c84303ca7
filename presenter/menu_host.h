#pragma once

namespace dialtally {

// What the popup menus' commands reach beyond the main window: the sheets and the small
// dialogs, the Launch command and the floating dialog's own toggles.
class MenuHost {
  public:
    virtual ~MenuHost() = default;
    // The sheet opens at `startPage` (0 the General page) and the Configure or Edit command
    // runs as the main window's button runs it, password and all.
    virtual void ConfigureCommand(int startPage) = 0;
    virtual void EditCommand(int startPage) = 0;
    // The same as the Launch button.
    virtual void LaunchCommand() = 0;
    // The Reset Timers dialog and the resets it asks for.
    virtual void ResetTimersCommand() = 0;
    // The Connection Summary dialog.
    virtual void SessionSummaryCommand() = 0;
    // The floating dialog's title bar and keep-above toggles, while it stands in for the window.
    virtual void ToggleFloatingTitleBar() = 0;
    virtual void ToggleFloatingOnTop() = 0;
};

}  // namespace dialtally
