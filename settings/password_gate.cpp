#include "settings/password_gate.h"

#include "config/lock_password.h"
#include "settings/password_dialog.h"

namespace dialtally {

std::optional<std::string> DialogPasswordPrompt::Ask() {
    CPasswordDlg dialog(parent_, boxes_);
    if (std::optional<PasswordEntry> entry = dialog.Run()) {
        return std::move(entry->text);
    }
    return std::nullopt;
}

bool PasswordGatePasses(int required, std::string_view storedHash, PasswordPrompt& prompt) {
    if (required == 0) {
        return true;
    }
    const std::optional<std::string> typed = prompt.Ask();
    return typed && LockPassword::Matches(storedHash, *typed);
}

}  // namespace dialtally
