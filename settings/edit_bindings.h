#pragma once

#include "core/setup_keys.h"
#include "dialogkit/base_binding.h"
#include "dialogkit/bindings.h"
#include "settings/setup_edit.h"

namespace dialtally {

// A line of an Edit page's table for a member of the setup itself.
inline Binding<SetupEdit> BindSetup(Binding<SetupEntry> line) {
    return OnBase<SetupEdit>(std::move(line));
}

// An edit for a whole number of the setup, in the range its key allows.
template <auto member>
Binding<SetupEdit> BindSetupInteger(int id) {
    constexpr SettingRange range = KeyOf(member).range;
    return BindSetup(BindInteger(member, id, range.min, range.max));
}

// An edit for a text of the setup, as long as its key reads back.
template <auto member>
Binding<SetupEdit> BindSetupText(int id) {
    return BindSetup(BindText(member, id, KeyOf(member).textLimit));
}

}  // namespace dialtally
