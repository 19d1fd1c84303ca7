#include "dialup/dial_settings_dialog.h"

#include <QLineEdit>

#include "dialup/dial_settings_dialog_ids.h"
#include "dialup/dial_settings_dialog_layout.h"

namespace dialtally {

using namespace dial_settings_dialog;

namespace {

// In the order the values are taken back, so the first refusal is the one reported.
const Bindings<DialSettings>& DialSettingsBindings() {
    static const Bindings<DialSettings> table{
        BindCheckBox(&DialSettings::AutoDial, kAutoDial),
        BindText(&DialSettings::Password, kPassword, kCredentialTypedLimit),
        BindCheckBox(&DialSettings::RedialEnable, kRedialEnable),
        BindInteger(&DialSettings::RedialSecs, kRedialSecs, 0, kRedialSecsLimit),
        BindCheckBox(&DialSettings::SavePassword, kSavePassword),
        BindText(&DialSettings::UserName, kUserName, kCredentialTypedLimit),
        BindCheckBox(&DialSettings::NoWinConnDlg, kNoWinConnDlg),
    };
    return table;
}

}  // namespace

CDialSettingsDlg::CDialSettingsDlg(QWidget* parent, const DialSettings& values, MessageBoxes& boxes)
    : BoundDialog(parent, Layout(), DialSettingsBindings(), values, boxes),
      passwordKept_(!values.Password.empty() && values.SavePassword != 0) {
    Control<QLineEdit>(kUserName)->setMaxLength(kCredentialTypedLimit);
    Control<QLineEdit>(kPassword)->setMaxLength(kCredentialTypedLimit);
}

void CDialSettingsDlg::showEvent(QShowEvent* event) {
    BoundDialog::showEvent(event);
    // A password that has to be typed again is where the user starts.
    if (!passwordKept_) {
        Control<QLineEdit>(kPassword)->setFocus();
    }
}

}  // namespace dialtally
