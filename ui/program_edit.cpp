#include "ui/program_edit.h"

#include "config/setup_sections.h"
#include "dialup/dun_list_dialog.h"
#include "ui/save_context.h"

namespace dialtally {

namespace {

EditServices SheetServices(const ProgramEdit::Parts& parts, FileChooser& files) {
    ModalDialogs& dialogs = parts.dialogs;
    EntryDirectory& entries = parts.entries;
    MessageBoxes& boxes = parts.boxes;
    return EditServices{parts.boxes, parts.pageSound, files,
                        [&dialogs](int topic) { dialogs.ShowHelpTopic(topic); },
                        [&entries, &boxes](QWidget* parent, const std::string&) {
                            return CDunListDlg(parent, entries, boxes).Run();
                        }};
}

}  // namespace

ProgramEdit::ProgramEdit(SettingsModel& settings, Parts parts)
    : settings_(settings.Settings()),
      parts_(parts),
      password_(&parts.window, parts.boxes),
      sheet_(&parts.window, SheetServices(parts, files_)),
      command_(settings, parts.setups, *this, password_, sheet_) {}

void ProgramEdit::SetupEdited(int32_t sessionTime) {
    parts_.presenter.ShowSetupList();
    parts_.engine.SetupEdited(sessionTime);
    // Saved with the setups at once, not first at exit: the session log takes the setup's
    // name from the file, and a crash before the exit would lose the edit.
    SaveProgramConfiguration(parts_.store, parts_.window, settings_, parts_.setups, true);
    parts_.presenter.RedrawWindow();
}

void ProgramEdit::SetupDeleted(int formerLastSection) {
    parts_.presenter.ShowSetupList();
    parts_.engine.SetupChanged(parts_.setups.CurrentSetup());
    // The sections are numbered by place, so the ones after the deleted setup are all written
    // again, and the last one is left over.
    parts_.store.Document().RemoveSection(SetupSectionName(formerLastSection));
    SaveProgramConfiguration(parts_.store, parts_.window, settings_, parts_.setups, true);
    parts_.presenter.RedrawWindow();
}

}  // namespace dialtally
