#pragma once

#include "config/config_store.h"
#include "core/settings_model.h"
#include "core/setup_table.h"
#include "dialup/dial_password_keeper.h"
#include "dialup/dial_settings.h"
#include "platform/message_boxes.h"

namespace dialtally {

inline constexpr int kCredentialReadLimit = 31;

// The current setup's user name and password, and the shared dial settings, where the connect
// dialog keeps them: the user name in the setup's section, the password with the keeper, the
// four settings in the general section. What the closing step stores is saved at once, so that a
// program that ends without its full save still dials with it next time.
class SetupDialSettings final : public DialSettingsStore {
  public:
    SetupDialSettings(SettingsModel& settings, SetupTable& setups, DialPasswordKeeper& keeper,
                      ConfigStore& store, MessageBoxes& boxes);

    DialSettings Load() override;
    void Store(const DialSettings& values) override;

  private:
    void WriteCredentials(int index);
    void TellOfMissingKeyring();

    SettingsModel& model_;
    const GeneralSettings& settings_;
    SetupTable& setups_;
    DialPasswordKeeper& keeper_;
    ConfigStore& store_;
    MessageBoxes& boxes_;
};

}  // namespace dialtally
