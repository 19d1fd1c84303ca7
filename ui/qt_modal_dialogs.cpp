#include "ui/qt_modal_dialogs.h"

#include "ui/about_dialog.h"

namespace dialtally {

void QtModalDialogs::ShowAbout() {
    CAboutDlg about(&owner_);
    about.exec();
}

}  // namespace dialtally
