#pragma once

namespace dialtally {

// What a popup menu's command does, whichever menu it was chosen from.
enum class MenuAction {
    Configure,  // the Configure sheet, at the command's page
    Edit,       // the Edit sheet, at the command's page
    ClipboardCapture,
    NormalIcon,
    FloatingDialog,
    TrayIcon,
    AlwaysOnTop,
    TitleBar,
    LogOn,
    LogEdit,
    LogView,
    DisplaySession,
    DisplayToday,
    DisplayPrime,
    DisplayTotal,
    SessionSummary,
    StartTimer,
    ResetTimers,
    Launch,
    Exit,
};

// A menu item's command, as the menus declare it beside the item's number and text.
struct MenuCommand {
    MenuAction action;
    int page = 0;  // the sheet's page to open at, 0 the General page

    bool operator==(const MenuCommand&) const = default;
};

}  // namespace dialtally
