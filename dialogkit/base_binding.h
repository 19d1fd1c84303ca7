#pragma once

#include <concepts>

#include "dialogkit/bindings.h"

namespace dialtally {

// A line for the part of the working copy that its base record holds, exchanged as `line`
// exchanges it on the base; so a table over a record that extends another binds the other's
// members with the usual Bind functions.
template <class Values, class Base>
requires std::derived_from<Values, Base> Binding<Values> OnBase(Binding<Base> line) {
    return {line.control,
            [load = std::move(line.load)](const Values& v, QWidget& d) { load(v, d); },
            std::move(line.check),
            [save = std::move(line.save)](const QWidget& d, Values& v) { save(d, v); },
            [copy = std::move(line.copy)](const Values& from, Values& to) { copy(from, to); }};
}

}  // namespace dialtally
