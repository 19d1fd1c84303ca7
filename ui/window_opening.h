#pragma once

#include "core/general_settings.h"
#include "core/session_account.h"
#include "core/tick_engine.h"
#include "presenter/display_presenter.h"
#include "presenter/main_controller.h"
#include "ui/command_line.h"
#include "ui/main_dialog.h"

namespace dialtally {

// Where the main window goes: at its stored place, kept on the screen, when the settings keep
// it or keep it on top; in the middle of the screen otherwise.
void PlaceMainWindow(QWidget& window, const GeneralSettings& settings);

// The main window's first appearance: filled in, placed, and shown as the settings and the
// command line ask (normally, minimized, or not at all while hidden).
class WindowOpening {
  public:
    struct Parts {
        CMainDlg& window;
        DisplayPresenter& presenter;
        TickEngine& engine;
        MainController& controller;
        const GeneralSettings& settings;
        const SessionAccount& account;
        const CommandLine& commandLine;
    };
    explicit WindowOpening(Parts parts) : parts_(parts) {}

    void Open();

  private:
    void Fill();
    void ShowFirstDisplay();

    Parts parts_;
};

}  // namespace dialtally
