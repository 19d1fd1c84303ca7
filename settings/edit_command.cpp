#include "settings/edit_command.h"

#include "config/text_encoding.h"
#include "settings/edit_exchange.h"

namespace dialtally {

namespace {

constexpr int kCaptionTitleChars = 62;
constexpr int32_t kDialUpEntry = 0;

bool SharesDialPassword(const SetupTable& setups, std::string_view title, std::string_view entry) {
    for (int i = 0; i < setups.RealCount(); ++i) {
        const SetupEntry& setup = setups.Entry(i);
        if (setup.LaunchNormPgm == kDialUpEntry && setups.Title(i) == title &&
            setup.LaunchProgram == entry) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool EditCommand::RunAtPage(int page) {
    startPage_ = page;
    return Run();
}

bool EditCommand::Run() {
    // The button and the menu are grey while timing; a command that comes all the same does
    // nothing to the running setup.
    if (host_.Timing() || !PasswordGatePasses(settings_.P2, settings_.P3, password_)) {
        return false;
    }
    const int index = setups_.CurrentSetup();
    const std::string caption =
        std::string(CutToCharacters(setups_.Title(index), kCaptionTitleChars)) + " Setup";
    if (settings_.StayOnTop != 0) {
        host_.KeepOnTop(false);
    }
    const bool newEntry = setups_.IsPlaceholder(index);
    const std::optional<EditOutcome> outcome =
        sheet_.Run(SetupEditOf(setups_, index, host_.SessionTime(), settings_.AllDaysSame),
                   newEntry, caption, startPage_);
    if (outcome && outcome->deleteRequested) {
        Delete();
    } else if (outcome) {
        Apply(outcome->values, newEntry);
    }
    if (settings_.StayOnTop != 0) {
        host_.ShowStayOnTop(true);
    }
    return outcome.has_value();
}

void EditCommand::Apply(const SetupEdit& values, bool newEntry) {
    const int index = setups_.CurrentSetup();
    const SetupEntry old = setups_.Entry(index);
    const SetupEntry edited = EditedSetup(values, old, host_.Now());
    if (newEntry) {
        setups_.AddSetup(edited);
    } else {
        setups_.ApplyEdit(index, edited);
    }
    model_.SetAllDaysSame(values.AllDaysSame);
    if (!newEntry && old.LaunchNormPgm == kDialUpEntry) {
        host_.MoveDialPassword(old.Title, old.LaunchProgram, edited.Title, edited.LaunchProgram);
    }
    host_.SetupEdited(values.SessionTime);
}

void EditCommand::Delete() {
    const int index = setups_.CurrentSetup();
    const std::string title = setups_.Title(index);
    const SetupEntry deleted = setups_.Entry(index);
    const int formerLastSection = setups_.RealCount() - 1;
    setups_.DeleteSetup(index);
    if (deleted.LaunchNormPgm == kDialUpEntry &&
        !SharesDialPassword(setups_, title, deleted.LaunchProgram)) {
        host_.ForgetDialPassword(title, deleted.LaunchProgram);
    }
    host_.SetupDeleted(formerLastSection);
}

}  // namespace dialtally
