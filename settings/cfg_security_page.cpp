#include "settings/cfg_security_page.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "dialogkit/control_enabling.h"
#include "settings/cfg_security_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally {

using namespace cfg_security;

namespace {

using V = ConfigureValues;

const Bindings<V>& SecurityBindings() {
    static const Bindings<V> table{
        BindCheckBox(&V::P1, kConfigureLocked),
        BindCheckBox(&V::P2, kEditLocked),
        BindText(&V::newPassword, kPassword, kMaxChars),
    };
    return table;
}

}  // namespace

CCfgPg6::CCfgPg6(ConfigureValues& owner) : BoundPage(Layout(), SecurityBindings(), owner) {
    for (int id : {kConfigureLocked, kEditLocked}) {
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                &CCfgPg6::EnablePassword);
    }
}

void CCfgPg6::OnInitDialog() {
    EnablePassword();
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
    if (Locked() && !Working().passwordStored && Control<QLineEdit>(kPassword)->text().isEmpty()) {
        return InvalidEntry{kPassword, "Please enter a password."};
    }
    return std::nullopt;
}

}  // namespace dialtally
