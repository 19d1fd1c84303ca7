#include "settings/configure_command.h"

namespace dialtally {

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
    const std::optional<ConfigureValues> result =
        sheet_.Run(ConfigureValuesOf(settings_, host_.CaptureFile()), startPage_);
    if (result) {
        Apply(*result);
    }
    // The layer as the settings now say, after OK and after Cancel alike.
    if (settings_.StayOnTop != 0) {
        host_.KeepOnTop(true);
    }
    return result.has_value();
}

void ConfigureCommand::Apply(const ConfigureValues& values) {
    const std::string oldCapture = host_.CaptureFile();
    ApplyConfigureValues(values, settings_);
    if (values.GrabName != oldCapture) {
        host_.SetCaptureFile(values.GrabName);
    }
    host_.ShowStayOnTop(settings_.StayOnTop != 0);
    host_.ShowStartStopState();
    host_.RemakeLogPath();
    host_.UpdateIndicators();
    host_.SaveSettings();
}

}  // namespace dialtally
