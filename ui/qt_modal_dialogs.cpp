#include "ui/qt_modal_dialogs.h"

#include "ui/about_dialog.h"

namespace dialtally {

HelpWindow& QtModalDialogs::Help() {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
    }
    return *help_;
}

void QtModalDialogs::ShowAbout() {
    CAboutDlg about(&owner_);
    about.exec();
}

}  // namespace dialtally
