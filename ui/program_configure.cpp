#include "ui/program_configure.h"

#include "ui/save_context.h"

namespace dialtally {

namespace {

ConfigureServices SheetServices(SettingsModel& settings, const ProgramConfigure::Parts& parts,
                                FileChooser& files, FontChooser& fonts) {
    LogCommands& log = parts.log;
    ModalDialogs& dialogs = parts.dialogs;
    std::function<void(int32_t)> viewLog;
    if (log.HasViewer()) {
        viewLog = [&log](int32_t mode) { log.ViewLogOfMode(mode); };
    }
    return ConfigureServices{parts.boxes,
                             parts.sounds,
                             parts.pageSound,
                             files,
                             fonts,
                             settings,
                             [&dialogs](int topic) { dialogs.ShowHelpTopic(topic); },
                             [&log](int32_t mode) { log.EditLogOfMode(mode); },
                             viewLog};
}

}  // namespace

ProgramConfigure::ProgramConfigure(SettingsModel& settings, Parts parts)
    : settings_(settings.Settings()),
      parts_(parts),
      password_(&parts.window, parts.boxes),
      sheet_(&parts.window, SheetServices(settings, parts, files_, fonts_)),
      command_(settings, *this, password_, sheet_) {}

void ProgramConfigure::SaveSettings() {
    SaveProgramConfiguration(parts_.store, parts_.window, settings_, parts_.setups, false);
}

}  // namespace dialtally
