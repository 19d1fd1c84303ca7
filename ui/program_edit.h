#pragma once

#include "config/config_store.h"
#include "core/page_sound.h"
#include "core/session_account.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "dialogkit/choosers.h"
#include "dialup/dial_password_keeper.h"
#include "dialup/entry_names.h"
#include "platform/message_boxes.h"
#include "platform/wall_clock.h"
#include "presenter/display_presenter.h"
#include "presenter/modal_dialogs.h"
#include "settings/edit_command.h"
#include "settings/edit_sheet.h"
#include "settings/password_gate.h"

namespace dialtally {

// The Edit command as the program runs it: its sheet with the choosers and the password
// prompt, and what it changes outside the setup table once the sheet closes with OK.
class ProgramEdit final : private EditHost {
  public:
    struct Parts {
        const SessionAccount& account;
        // The sheets' parent, whose place a save keeps.
        QWidget& window;
        TickEngine& engine;
        DisplayPresenter& presenter;
        ConfigStore& store;
        SetupTable& setups;
        MessageBoxes& boxes;
        PageSoundGate& pageSound;
        ModalDialogs& dialogs;
        WallClock& wallClock;
        EntryDirectory& entries;
        DialPasswordKeeper& passwords;
    };

    ProgramEdit(SettingsModel& settings, Parts parts);

    EditCommand& Command() { return command_; }

  private:
    bool Timing() const override { return parts_.account.Timing(); }
    int32_t SessionTime() const override { return parts_.account.SessionTime(); }
    LocalTime Now() const override { return parts_.wallClock.LocalNow(); }
    void KeepOnTop(bool onTop) override { parts_.presenter.KeepOnTop(onTop); }
    void ShowStayOnTop(bool onTop) override { parts_.presenter.ShowStayOnTop(onTop); }
    void MoveDialPassword(std::string_view oldTitle, std::string_view oldEntry,
                          std::string_view newTitle, std::string_view newEntry) override {
        parts_.passwords.Move(oldTitle, oldEntry, newTitle, newEntry);
    }
    void ForgetDialPassword(std::string_view title, std::string_view entry) override {
        parts_.passwords.Forget(title, entry);
    }
    void SetupEdited(int32_t sessionTime) override;
    void SetupDeleted(int formerLastSection) override;

    const GeneralSettings& settings_;
    Parts parts_;
    QtFileChooser files_;
    DialogPasswordPrompt password_;
    QtEditSheet sheet_;
    EditCommand command_;
};

}  // namespace dialtally
