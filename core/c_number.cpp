#include "core/c_number.h"

namespace dialtally {

size_t SkipToCDigits(std::string_view text, bool& negative) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

uint32_t ParseCNumber(std::string_view text) {
    bool negative = false;
    size_t i = SkipToCDigits(text, negative);
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10U + static_cast<uint32_t>(text[i] - '0');
    }
    return negative ? 0U - value : value;
}

}  // namespace dialtally
