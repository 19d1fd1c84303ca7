#include "core/general_settings.h"

namespace dialtally {

namespace {

struct DefaultSetter {
    GeneralSettings& settings;
    const SettingKey& key;
    template <typename Number>
    void operator()(Number GeneralSettings::*m) const {
        settings.*m = static_cast<Number>(key.defaultNumber);
    }
    void operator()(std::string GeneralSettings::*m) const {
        settings.*m = std::string(key.defaultText);
    }
};

}  // namespace

GeneralSettings::GeneralSettings() {
    for (const SettingKey& key : kGeneralSettingKeys) {
        std::visit(DefaultSetter{*this, key}, key.member);
    }
}

const SettingKey& KeyOfMember(SettingMember member) {
    for (const SettingKey& key : kGeneralSettingKeys) {
        if (key.member == member) {
            return key;
        }
    }
    // Each member has its row; a member pointer of another type cannot reach here.
    return kGeneralSettingKeys.front();
}

}  // namespace dialtally
