#pragma once

#include <filesystem>
#include <functional>

#include "config/config_store.h"
#include "config/program_paths.h"
#include "core/page_sound.h"
#include "core/setup_table.h"
#include "core/tick_engine.h"
#include "dialogkit/choosers.h"
#include "log/log_commands.h"
#include "log/session_log_recorder.h"
#include "platform/message_boxes.h"
#include "presenter/display_presenter.h"
#include "presenter/modal_dialogs.h"
#include "settings/configure_command.h"
#include "settings/configure_sheet.h"
#include "settings/password_gate.h"

namespace dialtally {

// The Configure command as the program runs it: its sheet with the choosers and the password
// prompt, and what it changes outside the settings once the sheet closes with OK.
class ProgramConfigure final : private ConfigureHost {
  public:
    struct Parts {
        // The sheets' parent, whose place a save keeps.
        QWidget& window;
        DisplayPresenter& presenter;
        std::filesystem::path& captureFile;
        // Where a capture file's name typed on the sheet leads, as at start-up.
        const ProgramPaths& paths;
        SessionLogRecorder& recorder;
        LogCommands& log;
        TickEngine& engine;
        ConfigStore& store;
        const SetupTable& setups;
        MessageBoxes& boxes;
        SoundPlayer& sounds;
        ModalDialogs& dialogs;
        // Shared with the Edit sheet: the first page a sheet opens on is silent.
        PageSoundGate& pageSound;
    };

    ProgramConfigure(SettingsModel& settings, Parts parts);

    ConfigureCommand& Command() { return command_; }

  private:
    void KeepOnTop(bool onTop) override { parts_.presenter.KeepOnTop(onTop); }
    std::string CaptureFile() const override { return parts_.captureFile.string(); }
    void SetCaptureFile(const std::string& path) override {
        parts_.captureFile = CaptureFilePath(path, parts_.paths);
    }
    void RemakeLogPath() override { parts_.recorder.RemakeLogPath(); }
    void UpdateIndicators() override { parts_.engine.ReadIndicators(); }
    void SaveSettings() override;

    const GeneralSettings& settings_;
    Parts parts_;
    QtFileChooser files_;
    QtFontChooser fonts_;
    DialogPasswordPrompt password_;
    QtConfigureSheet sheet_;
    ConfigureCommand command_;
};

}  // namespace dialtally
