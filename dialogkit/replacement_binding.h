#pragma once

#include <string>
#include <string_view>

#include "dialogkit/bindings.h"

namespace dialtally {

// An edit that offers a replacement for a member it never shows, such as a new password: it
// opens empty, a text typed into it replaces the member by what `keep` makes of the text (a
// hash), and an empty edit leaves the member as it is.
template <class Values>
Binding<Values> BindReplacement(std::string Values::*member, int id, int maxChars,
                                std::string (*keep)(std::string_view typed)) {
    using namespace binding_detail;
    const TextRule rule{maxChars};
    return {id,
            [id, maxChars](const Values&, QWidget& d) { SetLimitedEditText(d, id, {}, maxChars); },
            Check(rule, id),
            [member, id, keep](const QWidget& d, Values& v) {
                if (const std::string typed = EditText(d, id); !typed.empty()) {
                    v.*member = keep(typed);
                }
            },
            CopyOf(member)};
}

}  // namespace dialtally
