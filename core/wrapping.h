#pragma once

#include <cstdint>

namespace dialtally {

// Counters keep the 32- and 16-bit widths of the stored files; sums wrap the way those
// widths do instead of overflowing.
inline int32_t WrapAdd(int32_t value, int64_t amount) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(amount));
}

inline int16_t WrapAdd16(int16_t value, int amount) {
    return static_cast<int16_t>(static_cast<uint16_t>(value + amount));
}

}  // namespace dialtally
