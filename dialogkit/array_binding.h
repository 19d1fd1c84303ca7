#pragma once

#include <array>
#include <cstddef>

#include "dialogkit/bindings.h"

namespace dialtally {

// One element of an array member seen as a record of its own, so that every Bind function
// for a plain member binds it too.
template <class Element>
struct ElementCell {
    Element value;
};

// Element `index` of `member`, exchanged as `line` exchanges the cell's value; copying hands
// over that element alone.
template <class Values, class Element, std::size_t N>
Binding<Values> BindElement(std::array<Element, N> Values::*member, std::size_t index,
                            Binding<ElementCell<Element>> line) {
    using Cell = ElementCell<Element>;
    return {line.control,
            [member, index, load = line.load](const Values& v, QWidget& d) {
                load(Cell{(v.*member).at(index)}, d);
            },
            line.check,
            [member, index, save = line.save](const QWidget& d, Values& v) {
                Cell cell{(v.*member).at(index)};
                save(d, cell);
                (v.*member).at(index) = cell.value;
            },
            [member, index](const Values& from, Values& to) {
                (to.*member).at(index) = (from.*member).at(index);
            }};
}

// An edit holding a duration, as BindDuration, for element `index` of an array member.
template <class Values, std::size_t N>
Binding<Values> BindDurationElement(std::array<int32_t, N> Values::*member, std::size_t index,
                                    int id, int maxChars) {
    return BindElement(member, index, BindDuration(&ElementCell<int32_t>::value, id, maxChars));
}

}  // namespace dialtally
