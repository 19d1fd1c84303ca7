#pragma once

#include <optional>
#include <tuple>

namespace dialtally {

// What a table of (key, value) pairs gives `key`; nothing when no pair has that key. The tables
// are where the numbers and words of the services and programs we talk to become ours.
template <typename Table, typename Key>
constexpr auto ValueFor(const Table& table, const Key& key)
    -> std::optional<std::tuple_element_t<1, typename Table::value_type>> {
    for (const auto& [known, value] : table) {
        if (known == key) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace dialtally
