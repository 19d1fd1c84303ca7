#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/settings_model.h"
#include "core/setup_table.h"
#include "platform/wall_clock.h"
#include "settings/password_gate.h"
#include "settings/setup_edit.h"

namespace dialtally {

// What the Edit command changes outside the setup table once the sheet has closed.
class EditHost {
  public:
    virtual ~EditHost() = default;
    virtual bool Timing() const = 0;
    virtual int32_t SessionTime() const = 0;
    virtual LocalTime Now() const = 0;
    // The main window's layer alone, so that the sheet is not covered while it is open.
    virtual void KeepOnTop(bool onTop) = 0;
    // The layer together with the pin button that matches it.
    virtual void ShowStayOnTop(bool onTop) = 0;
    // A dial-up setup's password under its old title and entry follows it to the new ones.
    virtual void MoveDialPassword(std::string_view oldTitle, std::string_view oldEntry,
                                  std::string_view newTitle, std::string_view newEntry) = 0;
    virtual void ForgetDialPassword(std::string_view title, std::string_view entry) = 0;
    // The current setup's values have changed, its session time is `sessionTime`: the windows
    // show it, and the settings and setups are saved.
    virtual void SetupEdited(int32_t sessionTime) = 0;
    // The setup that was stored at `formerLastSection` is gone and the others moved up: the new
    // current setup is shown as after a choice in the list, and the file holds the setups left.
    virtual void SetupDeleted(int formerLastSection) = 0;
};

// What the sheet ended with: the pages' values after OK, or the confirmed Delete.
struct EditOutcome {
    SetupEdit values;
    bool deleteRequested = false;
};

// Runs the sheet modally over the working copy: nothing after Cancel. `newEntry` disables
// Delete; `startPage` is where it opens, and it follows every page the user turns to.
class EditSheetRunner {
  public:
    virtual ~EditSheetRunner() = default;
    virtual std::optional<EditOutcome> Run(const SetupEdit& values, bool newEntry,
                                           const std::string& caption, int& startPage) = 0;
};

// The Edit command: the button and the menu's page commands, over the current setup.
class EditCommand {
  public:
    static constexpr int kPageCount = 5;
    // The menu's page commands, General to Values.
    static constexpr int kFirstPageCommand = 8011;
    static constexpr int kLastPageCommand = 8015;

    EditCommand(SettingsModel& settings, SetupTable& setups, EditHost& host,
                PasswordPrompt& password, EditSheetRunner& sheet)
        : model_(settings),
          settings_(settings.Settings()),
          setups_(setups),
          host_(host),
          password_(password),
          sheet_(sheet) {}

    // True when the sheet ended with OK.
    bool Run();
    // The sheet opens at `page` and reopens there, as after a menu's page command.
    bool RunAtPage(int page);
    int StartPage() const { return startPage_; }

  private:
    void Apply(const SetupEdit& values, bool newEntry);
    void Delete();

    SettingsModel& model_;
    const GeneralSettings& settings_;
    SetupTable& setups_;
    EditHost& host_;
    PasswordPrompt& password_;
    EditSheetRunner& sheet_;
    int startPage_ = 0;
};

}  // namespace dialtally
