#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dialtally {

// Time counters keep the 32-bit width of the stored files. A sum past the width is held at
// its largest (or smallest) value instead of wrapping round to a time of the other sign.
inline int32_t SaturatingAdd(int32_t value, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Call counts keep the 16-bit width of the stored files and wrap the way it does.
inline int16_t WrapAdd16(int16_t value, int amount) {
    return static_cast<int16_t>(static_cast<uint16_t>(value + amount));
}

}  // namespace dialtally
