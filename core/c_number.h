#pragma once

#include <cstdint>
#include <string_view>

namespace dialtally {

// A number read the way the C library's atoi and atol read one: leading white space, an
// optional sign, then the digits up to the first other character; no digits read as 0. The
// value is taken modulo 2^32, the width the stored files were written with.
uint32_t ParseCNumber(std::string_view text);

// Where the digits of such a number begin, past the white space and the sign.
size_t SkipToCDigits(std::string_view text, bool& negative);

inline int32_t ParseCInt(std::string_view text) {
    return static_cast<int32_t>(ParseCNumber(text));
}

}  // namespace dialtally
