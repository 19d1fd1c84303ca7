#include "settings/password_dialog.h"

#include "settings/password_dialog_ids.h"
#include "settings/password_dialog_layout.h"

namespace dialtally {

using namespace password_dialog;

namespace {

const Bindings<PasswordEntry>& PasswordBindings() {
    static const Bindings<PasswordEntry> table{
        BindText(&PasswordEntry::text, kPassword, kMaxChars),
    };
    return table;
}

}  // namespace

CPasswordDlg::CPasswordDlg(QWidget* parent, MessageBoxes& boxes)
    : BoundDialog(parent, Layout(), PasswordBindings(), PasswordEntry{}, boxes) {}

}  // namespace dialtally
