#include "dialup/setup_dial_settings.h"

#include <string>

#include "config/settings_store.h"
#include "config/setup_sections.h"
#include "config/text_encoding.h"

namespace dialtally {

SetupDialSettings::SetupDialSettings(SettingsModel& settings, SetupTable& setups,
                                     DialPasswordKeeper& keeper, ConfigStore& store,
                                     MessageBoxes& boxes)
    : model_(settings),
      settings_(settings.Settings()),
      setups_(setups),
      keeper_(keeper),
      store_(store),
      boxes_(boxes) {}

DialSettings SetupDialSettings::Load() {
    const int index = setups_.CurrentSetup();
    DialCredentials stored = setups_.Credentials(index);
    DialSettings values;
    values.UserName = CutToCharacters(stored.Username, kCredentialReadLimit);
    bool fileChanged = false;
    values.Password = CutToCharacters(
        keeper_.Load(setups_.Title(index), setups_.Current().LaunchProgram, stored, fileChanged),
        kCredentialReadLimit);
    if (fileChanged) {
        setups_.SetDialCredentials(index, std::move(stored));
        WriteCredentials(index);
        store_.Save();
    }
    TellOfMissingKeyring();
    values.SavePassword = settings_.SavePassword;
    values.RedialEnable = settings_.RedialEnable;
    values.RedialSecs = settings_.RedialSecs;
    values.NoWinConnDlg = settings_.NoWinConnDlg;
    return values;
}

void SetupDialSettings::Store(const DialSettings& values) {
    const int index = setups_.CurrentSetup();
    DialCredentials stored = setups_.Credentials(index);
    stored.Username = values.UserName;
    keeper_.Store(setups_.Title(index), setups_.Current().LaunchProgram, values.Password,
                  values.SavePassword != 0, stored);
    setups_.SetDialCredentials(index, std::move(stored));
    model_.SetDialOptions(
        {values.SavePassword, values.RedialEnable, values.RedialSecs, values.NoWinConnDlg});
    WriteCredentials(index);
    using S = GeneralSettings;
    for (const SettingKey* key : {&KeyOf(&S::SavePassword), &KeyOf(&S::RedialEnable),
                                  &KeyOf(&S::RedialSecs), &KeyOf(&S::NoWinConnDlg)}) {
        WriteSetting(store_.Document(), settings_, *key);
    }
    store_.Save();
    TellOfMissingKeyring();
}

void SetupDialSettings::WriteCredentials(int index) {
    WriteDialCredentials(store_.Document(), setups_.Credentials(index), index);
}

void SetupDialSettings::TellOfMissingKeyring() {
    if (keeper_.TakeNoKeyringNotice()) {
        boxes_.Show("NO KEYRING",
                    "No desktop keyring answered. Dial-up passwords are kept for this run "
                    "only, or, where Save Password is ticked, scrambled in the configuration "
                    "file.",
                    BoxIcon::Information);
    }
}

}  // namespace dialtally
