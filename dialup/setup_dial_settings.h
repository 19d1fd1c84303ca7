#pragma once

#include <string>

#include "config/config_store.h"
#include "core/settings_model.h"
#include "core/setup_table.h"
#include "dialup/dial_password_keeper.h"
#include "dialup/dial_settings.h"

namespace dialtally {

inline constexpr int kCredentialReadLimit = 31;

// The current setup's user name and password, and the shared dial settings, where the connect
// dialog keeps them: the user name in the setup's section, the password with the keeper, the
// four settings in the general section. What the closing step stores is saved at once, so that a
// program that ends without its full save still dials with it next time; the Password of the
// setup's section changes when the keyring has answered, and is saved then.
class SetupDialSettings final : public DialSettingsStore {
  public:
    SetupDialSettings(SettingsModel& settings, SetupTable& setups, DialPasswordKeeper& keeper,
                      ConfigStore& store);

    void Load(LoadReply reply) override;
    void Store(const DialSettings& values) override;

  private:
    // The setup whose password is under `key` now: `asked`, the one asked for, while it still
    // is; -1 when none is.
    int SetupOf(const std::string& key, int asked) const;
    void KeepFilePassword(const std::string& key, int asked, const std::string& filePassword);
    void WriteCredentials(int index);

    SettingsModel& model_;
    const GeneralSettings& settings_;
    SetupTable& setups_;
    DialPasswordKeeper& keeper_;
    ConfigStore& store_;
};

}  // namespace dialtally
