#include "presenter/menu_resources.h"

#include "presenter/popup_menu_ids.h"

namespace dialtally {

using namespace popup_menu;

namespace {

using Item = MenuItem;
using A = MenuAction;

Item ConfigureSubmenu() {
    return Item::Submenu("&Configure Dialog",
                         {
                             Item::Command(kConfigureGeneral, "&General Page", {A::Configure, 0}),
                             Item::Command(kConfigureStart, "&Start Page", {A::Configure, 1}),
                             Item::Command(kConfigureDisplay, "&Display Page", {A::Configure, 2}),
                             Item::Command(kConfigureLog, "&Log Page", {A::Configure, 3}),
                             Item::Command(kConfigureSound, "Sound &Page", {A::Configure, 4}),
                         });
}

Item EditSubmenu() {
    return Item::Submenu("&Edit Dialog",
                         {
                             Item::Command(kEditGeneral, "&General Page", {A::Edit, 0}),
                             Item::Command(kEditWarnings, "&Warnings Page", {A::Edit, 1}),
                             Item::Command(kEditPrimeTime, "&Prime Time Page", {A::Edit, 2}),
                             Item::Command(kEditResets, "&Resets Page", {A::Edit, 3}),
                             Item::Command(kEditValues, "&Values Page", {A::Edit, 4}),
                         });
}

std::vector<Item> DisplayChoices() {
    return {
        Item::Command(kDisplaySession, "Display &Session Time", {A::DisplaySession}),
        Item::Command(kDisplayToday, "Display T&oday's Total", {A::DisplayToday}),
        Item::Command(kDisplayPrime, "Display &Prime Time", {A::DisplayPrime}),
        Item::Command(kDisplayTotal, "Display Total T&ime", {A::DisplayTotal}),
    };
}

Item LogSubmenu() {
    return Item::Submenu("&Log File", {
                                          Item::Command(kLogOn, "&On", {A::LogOn}),
                                          Item::Command(kLogEdit, "&Edit", {A::LogEdit}),
                                          Item::Command(kLogView, "&View", {A::LogView}),
                                      });
}

// The commands both menus have, each one's number with what it does.
Item ClipboardCapture() {
    return Item::Command(kClipboardCapture, "C&lipboard Capture", {A::ClipboardCapture});
}

Item AlwaysOnTop() {
    return Item::Command(kAlwaysOnTop, "&Always On Top", {A::AlwaysOnTop});
}

Item SessionSummary(std::string text) {
    return Item::Command(kSessionSummary, std::move(text), {A::SessionSummary});
}

Item Launch() {
    return Item::Command(kLaunch, "Launch &Program", {A::Launch});
}

Item Exit() {
    return Item::Command(kExit, "E&xit Program", {A::Exit});
}

}  // namespace

Menu LoadMainPopup() {
    std::vector<Item> iconic = {
        Item::Command(kNormalIcon, "&Normal Icon", {A::NormalIcon}),
        Item::Command(kFloatingDialog, "&Floating Dialog", {A::FloatingDialog}),
        Item::Command(kTrayIcon, "&Taskbar Tray Icon", {A::TrayIcon}),
        Item::Separator(),
    };
    for (Item& choice : DisplayChoices()) {
        iconic.push_back(std::move(choice));
    }
    return Menu(kMainPopup, {
                                ConfigureSubmenu(),
                                EditSubmenu(),
                                Item::Submenu("&Iconic Display", std::move(iconic)),
                                LogSubmenu(),
                                Item::Command(kResetTimers, "&Reset Timers", {A::ResetTimers}),
                                Item::Separator(),
                                ClipboardCapture(),
                                AlwaysOnTop(),
                                SessionSummary("&Session Summary"),
                                Item::Separator(),
                                Launch(),
                                Exit(),
                            });
}

Menu LoadFloatPopup() {
    return Menu(kFloatPopup, {
                                 ConfigureSubmenu(),
                                 EditSubmenu(),
                                 Item::Submenu("&Iconic Display", DisplayChoices()),
                                 LogSubmenu(),
                                 Item::Separator(),
                                 ClipboardCapture(),
                                 AlwaysOnTop(),
                                 Item::Command(kTitleBar, "&Title Bar On", {A::TitleBar}),
                                 // The trailing blank is the resource's own.
                                 SessionSummary("Session S&ummary "),
                                 Item::Command(kStartTimer, "&Start Timer", {A::StartTimer}),
                                 Item::Separator(),
                                 Launch(),
                                 Exit(),
                             });
}

}  // namespace dialtally
