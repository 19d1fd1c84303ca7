#pragma once

#include "dialogkit/bindings.h"

namespace dialtally {

// A check box that stands for one bit of a member; the other bits are left as they are.
template <class Values, class Member>
Binding<Values> BindBit(Member Values::*member, int bit, int id) {
    using namespace binding_detail;
    const Member mask = static_cast<Member>(Member{1} << bit);
    return {id,
            [member, mask, id](const Values& v, QWidget& d) {
                SetChecked(d, id, (v.*member & mask) != 0);
            },
            {},
            [member, mask, id](const QWidget& d, Values& v) {
                v.*member =
                    static_cast<Member>(IsChecked(d, id) ? v.*member | mask : v.*member & ~mask);
            },
            CopyOf(member)};
}

}  // namespace dialtally
