#include "presenter/menu_resources.h"

#include "presenter/popup_menu_ids.h"

namespace dialtally {

using namespace popup_menu;

namespace {

using Item = MenuItem;

Item ConfigureSubmenu() {
    return Item::Submenu("&Configure Dialog", {
                                                  Item::Command(kConfigureGeneral, "&General Page"),
                                                  Item::Command(kConfigureStart, "&Start Page"),
                                                  Item::Command(kConfigureDisplay, "&Display Page"),
                                                  Item::Command(kConfigureLog, "&Log Page"),
                                                  Item::Command(kConfigureSound, "Sound &Page"),
                                              });
}

Item EditSubmenu() {
    return Item::Submenu("&Edit Dialog", {
                                             Item::Command(kEditGeneral, "&General Page"),
                                             Item::Command(kEditWarnings, "&Warnings Page"),
                                             Item::Command(kEditPrimeTime, "&Prime Time Page"),
                                             Item::Command(kEditResets, "&Resets Page"),
                                             Item::Command(kEditValues, "&Values Page"),
                                         });
}

std::vector<Item> DisplayChoices() {
    return {
        Item::Command(kDisplaySession, "Display &Session Time"),
        Item::Command(kDisplayToday, "Display T&oday's Total"),
        Item::Command(kDisplayPrime, "Display &Prime Time"),
        Item::Command(kDisplayTotal, "Display Total T&ime"),
    };
}

Item LogSubmenu() {
    return Item::Submenu("&Log File", {
                                          Item::Command(kLogOn, "&On"),
                                          Item::Command(kLogEdit, "&Edit"),
                                          Item::Command(kLogView, "&View"),
                                      });
}

}  // namespace

Menu LoadMainPopup() {
    std::vector<Item> iconic = {
        Item::Command(kNormalIcon, "&Normal Icon"),
        Item::Command(kFloatingDialog, "&Floating Dialog"),
        Item::Command(kTrayIcon, "&Taskbar Tray Icon"),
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
                                Item::Command(kResetTimers, "&Reset Timers"),
                                Item::Separator(),
                                Item::Command(kClipboardCapture, "C&lipboard Capture"),
                                Item::Command(kAlwaysOnTop, "&Always On Top"),
                                Item::Command(kSessionSummary, "&Session Summary"),
                                Item::Separator(),
                                Item::Command(kLaunch, "Launch &Program"),
                                Item::Command(kExit, "E&xit Program"),
                            });
}

Menu LoadFloatPopup() {
    return Menu(kFloatPopup, {
                                 ConfigureSubmenu(),
                                 EditSubmenu(),
                                 Item::Submenu("&Iconic Display", DisplayChoices()),
                                 LogSubmenu(),
                                 Item::Separator(),
                                 Item::Command(kClipboardCapture, "C&lipboard Capture"),
                                 Item::Command(kAlwaysOnTop, "&Always On Top"),
                                 Item::Command(kTitleBar, "&Title Bar On"),
                                 // The trailing blank is the resource's own.
                                 Item::Command(kSessionSummary, "Session S&ummary "),
                                 Item::Command(kStartTimer, "&Start Timer"),
                                 Item::Separator(),
                                 Item::Command(kLaunch, "Launch &Program"),
                                 Item::Command(kExit, "E&xit Program"),
                             });
}

}  // namespace dialtally
