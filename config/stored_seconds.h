#pragma once

#include <cstdint>
#include <string_view>

namespace dialtally {

// A number read the way the C library's atol reads one, 64 bits wide: leading white space, an
// optional sign, the digits up to the first other character. A number beyond that width stops
// at its largest or smallest value, as atol does.
int64_t ParseCLong(std::string_view text);

// Stored whole seconds as tenths. A time beyond what 32 bits of tenths hold is held at the
// largest or smallest of them, never wrapped: a huge total stays huge.
int32_t TenthsOfStoredSeconds(std::string_view text);

}  // namespace dialtally
