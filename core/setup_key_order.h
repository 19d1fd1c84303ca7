#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/setup_keys.h"

namespace dialtally {

// One step of an order of writing: a key, and for a weekday array the day.
struct SetupKeyAt {
    const SetupKey* key;
    size_t day = 0;
    bool operator==(const SetupKeyAt&) const = default;
};

// A list of keys by their members, for orders of writing.
template <typename... Members>
consteval std::array<SetupKeyAt, sizeof...(Members)> SetupKeysOf(Members... members) {
    std::array<SetupKeyAt, sizeof...(Members)> keys{};
    size_t next = 0;
    for (const SetupMember member : {SetupMember(members)...}) {
        keys[next] = {&KeyOf(member)};
        if (IsWeekdayKey(*keys[next++].key)) {
            throw "a weekday array is written day by day, with EachWeekday";
        }
    }
    return keys;
}

// The keys of two weekday arrays, day by day: first's Sunday, second's Sunday, first's Monday...
consteval std::array<SetupKeyAt, 2 * kDaysPerWeek> EachWeekday(SetupMember first,
                                                               SetupMember second) {
    std::array<SetupKeyAt, 2 * kDaysPerWeek> keys{};
    for (size_t day = 0; day < kDaysPerWeek; ++day) {
        keys[2 * day] = {&KeyOf(first), day};
        keys[2 * day + 1] = {&KeyOf(second), day};
    }
    return keys;
}

// Lists of keys one after the other.
template <size_t... N>
consteval std::array<SetupKeyAt, (N + ...)> JoinKeys(const std::array<SetupKeyAt, N>&... lists) {
    std::array<SetupKeyAt, (N + ...)> joined{};
    size_t next = 0;
    ((std::copy(lists.begin(), lists.end(), joined.begin() + next), next += N), ...);
    return joined;
}

// Whether the lists together hold every key once, and a weekday array once for each day.
template <size_t... N>
consteval bool EverySetupKeyOnce(const std::array<SetupKeyAt, N>&... lists) {
    for (const SetupKey& key : kSetupKeys) {
        const size_t days = IsWeekdayKey(key) ? size_t{kDaysPerWeek} : 1;
        for (size_t day = 0; day < days; ++day) {
            const SetupKeyAt at{&key, day};
            size_t times = 0;
            ((times += static_cast<size_t>(std::count(lists.begin(), lists.end(), at))), ...);
            if (times != 1) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace dialtally
