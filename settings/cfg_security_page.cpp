#include "settings/cfg_security_page.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "config/lock_password.h"
#include "dialogkit/control_enabling.h"
#include "dialogkit/replacement_binding.h"
#include "settings/cfg_security_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally {

using namespace cfg_security;

namespace {

using S = GeneralSettings;

const Bindings<S>& SecurityBindings() {
    static const Bindings<S> table{
        BindCheckBox(&S::P1, kConfigureLocked),
        BindCheckBox(&S::P2, kEditLocked),
        BindReplacement(&S::P3, kPassword, kMaxChars, &LockPassword::Hash),
    };
    return table;
}

}  // namespace

CCfgPg6::CCfgPg6(GeneralSettings& owner)
    : BoundPage(Layout(), SecurityBindings(), owner), storedPassword_(owner.P3) {
    for (int id : {kConfigureLocked, kEditLocked}) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                &CCfgPg6::EnablePassword);
    }
}

void CCfgPg6::OnInitDialog() {
    EnablePassword();
}

void CCfgPg6::Save() {
    BoundPage::Save();
    // A password typed on an earlier visit and taken back since is no new password.
    if (Control<QLineEdit>(kPassword)->text().isEmpty()) {
        Working().P3 = storedPassword_;
    }
}

bool CCfgPg6::Locked() const {
    return Control<QAbstractButton>(kConfigureLocked)->isChecked() ||
           Control<QAbstractButton>(kEditLocked)->isChecked();
}

void CCfgPg6::EnablePassword() {
    EnableControls(*this, {kPasswordLabel, kPassword}, Locked());
}

std::optional<InvalidEntry> CCfgPg6::Validate() const {
    if (std::optional<InvalidEntry> invalid = BoundPage::Validate()) {
        return invalid;
    }
    // An empty password would open the lock for anyone who presses OK.
    if (Locked() && storedPassword_.empty() && Control<QLineEdit>(kPassword)->text().isEmpty()) {
        return InvalidEntry{kPassword, "Please enter a password."};
    }
    return std::nullopt;
}

}  // namespace dialtally
