#pragma once

#include <string>
#include <vector>

#include "core/settings_model.h"

namespace dialtally::testing {

// A settings model whose settings a test arranges first, as a configuration file would have
// given them; what the program then does goes through the model's changes.
class ArrangedSettings final : public SettingsModel {
  public:
    GeneralSettings& Arranged() { return Stored(); }
};

// The keys of each change the model told, by name.
class RecordedChanges final : public SettingsObserver {
  public:
    explicit RecordedChanges(SettingsModel& model) { model.Follow(*this); }
    void SettingsChanged(const SettingsChange& change) override {
        std::vector<std::string> names;
        for (const SettingKey* key : change.Keys()) {
            names.emplace_back(key->name);
        }
        changes.push_back(names);
    }
    std::vector<std::vector<std::string>> changes;
};

// Each IconPos the model was told, as the store would save it.
class KeptIconPositions final : public SettingsObserver {
  public:
    explicit KeptIconPositions(SettingsModel& model) : model_(model) { model.Follow(*this); }
    void SettingsChanged(const SettingsChange& change) override {
        if (change.Wrote(KeyOf(&GeneralSettings::IconPos))) {
            kept.push_back(model_.Settings().IconPos);
        }
    }
    std::vector<std::string> kept;

  private:
    const SettingsModel& model_;
};

}  // namespace dialtally::testing
