#pragma once

#include "core/general_settings.h"
#include "dialogkit/bindings.h"

namespace dialtally {

// Edits of a general setting that take the text limit or the range from the setting's row.
template <auto member>
Binding<GeneralSettings> BindSettingText(int id) {
    return BindText(member, id, KeyOf(member).textLimit);
}

template <auto member>
Binding<GeneralSettings> BindSettingInteger(int id) {
    constexpr const SettingKey& key = KeyOf(member);
    return BindInteger(member, id, key.range.min, key.range.max);
}

}  // namespace dialtally
