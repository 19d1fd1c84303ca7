#pragma once

#include <optional>
#include <string>

#include "core/settings_model.h"
#include "settings/password_gate.h"

namespace dialtally {

// What the Configure command changes outside the settings once the sheet has closed. The
// windows follow the settings it changed by themselves, through the settings' notice.
class ConfigureHost {
  public:
    virtual ~ConfigureHost() = default;
    // The main window's layer alone, so that the sheet is not covered while it is open.
    virtual void KeepOnTop(bool onTop) = 0;
    // The capture file the program writes to, and a new one chosen on the sheet, as typed.
    virtual std::string CaptureFile() const = 0;
    virtual void SetCaptureFile(const std::string& path) = 0;
    virtual void RemakeLogPath() = 0;
    virtual void UpdateIndicators() = 0;
    // The full save of the general settings alone.
    virtual void SaveSettings() = 0;
};

// Runs the sheet modally over the working copy: the pages' values after OK, nothing after
// Cancel. `startPage` is where it opens, and it follows every page the user turns to.
class ConfigureSheetRunner {
  public:
    virtual ~ConfigureSheetRunner() = default;
    virtual std::optional<GeneralSettings> Run(const GeneralSettings& values, int& startPage) = 0;
};

// The settings as the sheet shows them: the item bits of LogOpt, and for GrabName the capture
// file the program writes to.
GeneralSettings ConfigureWorkingCopy(const GeneralSettings& settings,
                                     const std::string& captureFile);

// The Configure command: the button and the menu's page commands.
class ConfigureCommand {
  public:
    static constexpr int kPageCount = 6;
    // The menu's page commands, General to Sound; Security has none.
    static constexpr int kFirstPageCommand = 8006;
    static constexpr int kLastPageCommand = 8010;

    ConfigureCommand(SettingsModel& settings, ConfigureHost& host, PasswordPrompt& password,
                     ConfigureSheetRunner& sheet)
        : model_(settings),
          settings_(settings.Settings()),
          host_(host),
          password_(password),
          sheet_(sheet) {}

    // True when the sheet ended with OK.
    bool Run();
    // The sheet opens at `page` and reopens there, as after a menu's page command.
    bool RunAtPage(int page);
    // A page command from kFirstPageCommand to kLastPageCommand.
    bool RunFromMenu(int command) { return RunAtPage(command - kFirstPageCommand); }
    int StartPage() const { return startPage_; }

  private:
    void Apply(GeneralSettings edited);

    SettingsModel& model_;
    const GeneralSettings& settings_;
    ConfigureHost& host_;
    PasswordPrompt& password_;
    ConfigureSheetRunner& sheet_;
    int startPage_ = 0;
};

}  // namespace dialtally
