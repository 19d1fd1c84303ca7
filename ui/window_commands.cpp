#include "ui/window_commands.h"

#include "ui/popup_menu.h"

namespace dialtally {

void ConnectCommands(CMainDlg& window, MainController& controller) {
    MainController& c = controller;
    QObject::connect(&window, &CMainDlg::StartStopClicked, &window, [&c] { c.StartStop(); });
    QObject::connect(&window, &CMainDlg::SetupChosen, &window,
                     [&c](int index) { c.ChooseSetup(index); });
    QObject::connect(&window, &CMainDlg::BoxClicked, &window,
                     [&c](DisplaySide side) { c.BoxClicked(side); });
    QObject::connect(&window, &CMainDlg::ExitRequested, &window, [&c] { c.ExitCommand(); });
    QObject::connect(&window, &CMainDlg::StayOnTopClicked, &window,
                     [&c](bool onTop) { c.SetStayOnTop(onTop); });
    QObject::connect(&window, &CMainDlg::AboutClicked, &window, [&c] { c.ShowAbout(); });
    QObject::connect(&window, &CMainDlg::HelpClicked, &window, [&c] { c.ShowHelp(); });
    QObject::connect(&window, &CMainDlg::MinimizedChanged, &window,
                     [&c](bool minimized) { c.WindowStateChanged(minimized); });
    QObject::connect(&window, &CMainDlg::DialEventArrived, &window,
                     [&c](DialState, DialError error) { c.UnsolicitedDialEvent(error); });
}

void ConnectPopupMenu(CMainDlg& window, MenuCommands& menus) {
    QObject::connect(&window, &CMainDlg::ContextMenuRequested, &window,
                     [&window, &menus](QPoint global) {
                         OpenPopupMenu(menus, MenuOrigin::MainWindow, global, &window);
                     });
}

}  // namespace dialtally
