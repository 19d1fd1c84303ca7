/*
 * Moves the connect dialog's values between the setup table, the general settings, the settings
 * file and the password keeper. The keeper answers through callbacks, which may come after the
 * setups have changed. A callback therefore brings the password's key, and the setup is looked up
 * again by it before its password in the file is changed.
 */
#include "dialup/setup_dial_settings.h"

#include "config/settings_store.h"
#include "config/setup_sections.h"
#include "config/text_encoding.h"

namespace dialtally {

SetupDialSettings::SetupDialSettings(SettingsModel& settings, SetupTable& setups,
                                     DialPasswordKeeper& keeper, ConfigStore& store)
    : model_(settings),
      settings_(settings.Settings()),
      setups_(setups),
      keeper_(keeper),
      store_(store) {}

void SetupDialSettings::Load(LoadReply reply) {
    const int index = setups_.CurrentSetup();
    DialSettings values;
    values.UserName = CutToCharacters(setups_.Credentials(index).Username, kCredentialReadLimit);
    values.SavePassword = settings_.SavePassword;
    values.RedialEnable = settings_.RedialEnable;
    values.RedialSecs = settings_.RedialSecs;
    values.NoWinConnDlg = settings_.NoWinConnDlg;
    // The callback holds this object's pointer, so the object must live until the keeper has
    // answered. It moves the reply's values out and can therefore run only once.
    keeper_.Load(setups_.Title(index), setups_.Current().LaunchProgram,
                 setups_.Credentials(index).Password,
                 [this, index, values, reply = std::move(reply)](
                     const std::string& key, const LoadedPassword& loaded) mutable {
                     if (loaded.leftTheFile) {
                         KeepFilePassword(key, index, std::string());
                     }
                     values.Password = CutToCharacters(loaded.password, kCredentialReadLimit);
                     reply(std::move(values));
                 });
}

void SetupDialSettings::Store(const DialSettings& values) {
    const int index = setups_.CurrentSetup();
    // The whole record is copied and only the user name replaced, so the old password stays in the
    // file until the keeper says what belongs there.
    DialCredentials stored = setups_.Credentials(index);
    stored.Username = values.UserName;
    setups_.SetDialCredentials(index, std::move(stored));
    model_.SetDialOptions(
        {values.SavePassword, values.RedialEnable, values.RedialSecs, values.NoWinConnDlg});
    WriteCredentials(index);
    using S = GeneralSettings;
    // settings_ refers to the model's own settings, so SetDialOptions must come first for the new
    // values to be written here.
    for (const SettingKey* key : {&KeyOf(&S::SavePassword), &KeyOf(&S::RedialEnable),
                                  &KeyOf(&S::RedialSecs), &KeyOf(&S::NoWinConnDlg)}) {
        WriteSetting(store_.Document(), settings_, *key);
    }
    // Saved before the keeper is asked, so the user name and the options are on file even if its
    // answer never comes.
    store_.Save();
    keeper_.Store(setups_.Title(index), setups_.Current().LaunchProgram, values.Password,
                  values.SavePassword != 0,
                  [this, index](const std::string& key, const std::string& filePassword) {
                      KeepFilePassword(key, index, filePassword);
                  });
}

int SetupDialSettings::SetupOf(const std::string& key, int asked) const {
    const auto keyOf = [this](int index) {
        return DialPasswordKey(setups_.Title(index), setups_.Entry(index).LaunchProgram);
    };
    // Setups with the same title and program share a key, so the one asked for is tried first. If
    // setups 1 and 3 share it and 3 was asked for, the search below alone would give 1. An index
    // past the end, left by a removed setup, is not looked at.
    if (asked < setups_.RealCount() && keyOf(asked) == key) {
        return asked;
    }
    for (int index = 0; index < setups_.RealCount(); ++index) {
        if (keyOf(index) == key) {
            return index;
        }
    }
    return -1;
}

void SetupDialSettings::KeepFilePassword(const std::string& key, int asked,
                                         const std::string& filePassword) {
    const int index = SetupOf(key, asked);
    // A password that is already as wanted causes no write, and one whose setup is gone or has
    // another key now is dropped.
    if (index < 0 || setups_.Credentials(index).Password == filePassword) {
        return;
    }
    DialCredentials stored = setups_.Credentials(index);
    stored.Password = filePassword;
    setups_.SetDialCredentials(index, std::move(stored));
    WriteCredentials(index);
    store_.Save();
}

void SetupDialSettings::WriteCredentials(int index) {
    WriteDialCredentials(store_.Document(), setups_.Credentials(index), index);
}

}  // namespace dialtally
