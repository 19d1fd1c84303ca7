#include "settings/configure_command.h"

namespace dialtally {

GeneralSettings ConfigureWorkingCopy(const GeneralSettings& settings,
                                     const std::string& captureFile) {
    GeneralSettings working = settings;
    working.LogOpt &= kLogItemBits;
    working.GrabName = captureFile;
    return working;
}

bool ConfigureCommand::RunAtPage(int page) {
    startPage_ = page;
    return Run();
}

bool ConfigureCommand::Run() {
    if (!PasswordGatePasses(settings_.P1, settings_.P3, password_)) {
        return false;
    }
    if (settings_.StayOnTop != 0) {
        host_.KeepOnTop(false);
    }
    const std::optional<GeneralSettings> result =
        sheet_.Run(ConfigureWorkingCopy(settings_, host_.CaptureFile()), startPage_);
    if (result) {
        Apply(*result);
    }
    // The layer as the settings now say, after OK and after Cancel alike.
    if (settings_.StayOnTop != 0) {
        host_.KeepOnTop(true);
    }
    return result.has_value();
}

void ConfigureCommand::Apply(GeneralSettings edited) {
    // The sheet shows the file the program writes to, not the name as the file keeps it: an
    // empty or relative name left alone stays so, rather than tying the file to one folder.
    const bool newCapture = edited.GrabName != host_.CaptureFile();
    if (!newCapture) {
        edited.GrabName = settings_.GrabName;
    }
    model_.ApplyConfigure(edited);
    if (newCapture) {
        host_.SetCaptureFile(settings_.GrabName);
    }
    host_.RemakeLogPath();
    host_.UpdateIndicators();
    host_.SaveSettings();
}

}  // namespace dialtally
