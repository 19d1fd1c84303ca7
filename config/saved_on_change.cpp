#include "config/saved_on_change.h"

#include "config/settings_store.h"

namespace dialtally {

void SavedOnChange::SettingsChanged(const SettingsChange& change) {
    bool wrote = false;
    for (const SettingKey* key : change.Keys()) {
        if (key->save.phase == SavePhase::OnChange) {
            WriteSetting(store_.Document(), settings_.Settings(), *key);
            wrote = true;
        }
    }
    if (wrote) {
        store_.Save();
    }
}

}  // namespace dialtally
