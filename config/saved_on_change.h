#pragma once

#include "config/config_store.h"
#include "core/settings_model.h"

namespace dialtally {

// The store's part in the change notice: the keys saved as they change (IconPos, where the
// floating window closed) go to the file at once, so a program that ends without its full
// save keeps them.
class SavedOnChange final : public SettingsObserver {
  public:
    SavedOnChange(const SettingsModel& settings, ConfigStore& store)
        : settings_(settings), store_(store) {}
    void SettingsChanged(const SettingsChange& change) override;

  private:
    const SettingsModel& settings_;
    ConfigStore& store_;
};

}  // namespace dialtally
