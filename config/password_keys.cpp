#include "config/password_keys.h"

#include "config/setup_sections.h"
#include "core/general_settings.h"
#include "core/setup_keys.h"

namespace dialtally {

namespace {

// Each key that holds a password, with its section.
template <typename Visit>
void ForEachPasswordKey(Visit&& visit) {
    visit(std::string(kGeneralSection), KeyOf(&GeneralSettings::P3).name);
    for (int i = 0; i < SetupTable::kMaxEntries; ++i) {
        visit(SetupSectionName(i), KeyOf(&DialCredentials::Password).name);
    }
}

bool Holds(const ProfileDocument& doc, const std::string& section, std::string_view key) {
    const auto value = doc.RawValue(section, key);
    return value && !value->empty();
}

}  // namespace

bool HoldsPassword(const ProfileDocument& doc) {
    bool holds = false;
    ForEachPasswordKey([&](const std::string& section, std::string_view key) {
        holds = holds || Holds(doc, section, key);
    });
    return holds;
}

ProfileDocument WithoutPasswords(ProfileDocument doc) {
    ForEachPasswordKey([&](const std::string& section, std::string_view key) {
        if (Holds(doc, section, key)) {
            doc.WriteRaw(section, key, "", WriteWhen::Always);
        }
    });
    return doc;
}

}  // namespace dialtally
